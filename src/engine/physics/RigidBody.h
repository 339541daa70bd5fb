#pragma once

#include <cstdint>

#include "engine/scene/Node.h"
#include "engine/scene/Transient.h"

struct ColliderRecord;

/// The world axes along and about which the simulation leaves a body alone. Code may still move and turn its node.
enum class Freeze : std::uint8_t {
    None = 0,
    PositionX = 2,
    PositionY = 4,
    PositionZ = 8,
    RotationX = 16,
    RotationY = 32,
    RotationZ = 64,
    Rotation = RotationX | RotationY | RotationZ,
    /// A character on level ground.
    HeightAndRotation = PositionY | Rotation,
    All = PositionX | PositionY | PositionZ | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool Includes(Freeze set, Freeze part) {
    return (set | part) == set;
}

/// Moves its node in each physics step. To move or turn a body from code, write the node's transform: that holds at
/// once. A kinematic body is moved only so, and shoves dynamic ones aside.
///
/// The colliders on and below the node are the body's. The first solid one takes the blows; further ones only ride
/// along and shove. A body that cannot turn has no friction, and one that cannot fall ignores the ground.
/// Characters, which are spheres or upright capsules with `Freeze::HeightAndRotation`, push only each other.
class RigidBody : public Behaviour {
public:
    bool useGravity = true;
    /// Only decides who gives way when two bodies push each other.
    float mass = 1;
    /// Radians a second.
    float maxAngularSpeed = 7;

    bool IsKinematic() const { return isKinematic; }
    /// Becoming kinematic stops the body.
    void SetKinematic(bool kinematic);

    Freeze Constraints() const { return constraints; }
    void SetConstraints(Freeze frozen);

    bool DetectsCollisions() const { return detectsCollisions; }
    /// While off, the body's colliders are in no contact, trigger or query.
    void SetDetectCollisions(bool detect);

    // A kinematic body ignores writes to its velocities, and frozen axes stay 0. Being switched off stops a body, so a
    // pooled one starts at rest; what it is given while off is kept for when it comes back.

    Vec3 Velocity() const { return motion->velocity; }
    void SetVelocity(Vec3 velocity);
    /// Whatever the mass.
    void AddVelocity(Vec3 change) { SetVelocity(Velocity() + change); }

    /// Radians a second, about the world's axes.
    Vec3 AngularVelocity() const { return motion->angularVelocity; }
    void SetAngularVelocity(Vec3 angularVelocity);

    /// Zeroes both velocities.
    void Stop();

private:
    friend class CrowdSolver;
    friend class PhysicsWorld;
    friend class SolverBody;

    struct Motion {
        Vec3 velocity;
        Vec3 angularVelocity;
        /// How far the last step moved the node, and where it left it.
        Vec3 travel;
        Vec3 arrival;
        /// The collider that the solver moves; null when nothing can stop the body.
        ColliderRecord* hull = nullptr;
    };

    void OnEnable() override;
    void OnDisable() override;

    float SafeMass() const;
    /// 1 on each free axis and 0 on each frozen one.
    Vec3 LinearFreedom() const;
    Vec3 AngularFreedom() const;

    void BeginStep();
    void Coast();
    void Arrive(Vec3 position);
    void SmoothDrawing(float stepFraction);
    void ForgetTravel();
    static void RewireColliders(const Node& tree);

    Freeze constraints = Freeze::None;
    bool isKinematic = false;
    bool detectsCollisions = true;
    Transient<Motion> motion;
};
