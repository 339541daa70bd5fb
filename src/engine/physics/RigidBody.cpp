/*
 * Holds a body's velocities and carries its node through the physics steps. PhysicsWorld calls
 * BeginStep first, then the solver or Coast may move the body, and Arrive records the travel that
 * SmoothDrawing and the trigger sweeps read afterwards. Enabling, disabling or switching collision
 * detection notifies the live colliders on and below the node.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"

namespace {

/// A node that code has moved farther than this since the last step has leapt, and is drawn where it is. Knock-back
/// stays below it.
constexpr float leapDistance = 0.5f;
constexpr float smallestMass = 0.001f;

Vec3 FreeAxes(Freeze constraints, Freeze x, Freeze y, Freeze z) {
    return {!Includes(constraints, x), !Includes(constraints, y), !Includes(constraints, z)};
}

}  // namespace

void RigidBody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    // Stop writes the velocities directly, since the setters ignore a body that is already
    // kinematic.
    if (kinematic) Stop();
}

void RigidBody::SetConstraints(Freeze frozen) {
    constraints = frozen;
    // Passing both velocities through their setters again zeroes the axes that have just been
    // frozen.
    SetVelocity(Velocity());
    SetAngularVelocity(AngularVelocity());
}

void RigidBody::SetDetectCollisions(bool detect) {
    if (std::exchange(detectsCollisions, detect) != detect && IsLive()) RewireColliders(node());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!isKinematic) motion->velocity = velocity * LinearFreedom();
}

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) {
    if (!isKinematic) motion->angularVelocity = angularVelocity * AngularFreedom();
}

void RigidBody::Stop() {
    motion->velocity = motion->angularVelocity = Vec3(0);
}

void RigidBody::OnEnable() {
    // A body may be added while the one it replaces waits to be destroyed; the node must not be moved twice.
    for (Behaviour* behaviour : node().Behaviours()) {
        if (behaviour != this && dynamic_cast<RigidBody*>(behaviour)) behaviour->SetEnabled(false);
    }
    Service<PhysicsWorld>().Add(*this);
    RewireColliders(node());
}

void RigidBody::OnDisable() {
    Service<PhysicsWorld>().Remove(*this);
    RewireColliders(node());
    Stop();
    ForgetTravel();
}

float RigidBody::SafeMass() const {
    // Keeps the inverse finite when mass is 0 or negative; CrowdSolver divides by this.
    return std::max(mass, smallestMass);
}

Vec3 RigidBody::LinearFreedom() const {
    return FreeAxes(constraints, Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ);
}

Vec3 RigidBody::AngularFreedom() const {
    return FreeAxes(constraints, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ);
}

void RigidBody::BeginStep() {
    motion->hull = nullptr;
    ForgetTravel();
    // AddVelocity goes through SetVelocity, so gravity does nothing to a kinematic body or along a
    // frozen axis.
    if (useGravity) AddVelocity(Physics::gravity * Time::physicsStep);
    motion->angularVelocity = ClampLength(motion->angularVelocity, maxAngularSpeed);
}

void RigidBody::Coast() {
    if (const Vec3 spin = AngularVelocity(); spin != Vec3(0)) {
        // The turn is multiplied on the left because the spin is about the world's axes. At 2
        // radians a second, a step of 0.02 seconds would turn it by 0.04 radians.
        node().SetRotation(AngleAxis(Degrees(Length(spin)) * Time::physicsStep, spin) * node().Rotation());
    }
    Arrive(node().Position() + Velocity() * Time::physicsStep);
}

void RigidBody::Arrive(Vec3 position) {
    // Must be taken before SetPosition, or the travel would be 0.
    motion->travel = position - node().Position();
    motion->arrival = position;
    if (motion->travel != Vec3(0)) node().SetPosition(position);
}

void RigidBody::SmoothDrawing(float stepFraction) {
    if (motion->travel == Vec3(0)) return;
    if (Distance(node().Position(), motion->arrival) > leapDistance) return ForgetTravel();
    // The node already stands at the end of the step: at fraction 0.25, a travel of 1 is drawn
    // 0.75 back, a quarter of the way along.
    node().SetDrawOffset(motion->travel * (stepFraction - 1));
}

void RigidBody::ForgetTravel() {
    if (std::exchange(motion->travel, Vec3(0)) != Vec3(0)) node().SetDrawOffset({});
}

void RigidBody::RewireColliders(const Node& tree) {
    // Stops at an inactive node, so nothing below it is told either.
    if (!tree.IsActive()) return;
    for (Behaviour* behaviour : tree.Behaviours()) {
        if (auto* collider = dynamic_cast<Collider*>(behaviour); collider && collider->IsLive()) {
            collider->OnNodeChanged();
        }
    }
    for (const Node* child : tree.Children()) RewireColliders(*child);
}
