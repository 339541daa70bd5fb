/*
 * Mirrors one solid collider as a Bullet rigid body. OfferAsHull must have run for all colliders
 * before Load, which copies the pose and velocities in and makes the Bullet body anew when its
 * build no longer fits. After the step, Store turns the result into motion of the body's node,
 * measured from the center and rotation that Load remembered.
 */
#include "engine/physics/SolverBody.h"

#include "engine/physics/BulletMath.h"

namespace {

/// The library divides by sizes, and things grow from a scale of 0.
constexpr float smallestSize = 0.005f;

constexpr float friction = 0.8f;
/// Brings thrown round things to rest.
constexpr float rollingFriction = 0.1f;

}  // namespace

void SolverBody::OfferAsHull() {
    RigidBody* body = record.body.Get();
    // Without a hull, all colliders of such a body load as static ones.
    if (!body || body->IsKinematic() || body->Constraints() == Freeze::All) return;
    ColliderRecord*& hull = body->motion->hull;
    const auto isOnBodyNode = [body](const ColliderRecord& each) { return &each.collider.node() == &body->node(); };
    // The first to offer gets it, and a collider on the body's own node takes it from one on
    // another node, never the reverse.
    if (!hull || (isOnBodyNode(record) && !isOnBodyNode(*hull))) hull = &record;
}

bool SolverBody::IsDynamic() const {
    return record.body && record.body->motion->hull == &record;
}

void SolverBody::Load() {
    // Must be compared before the two lines below overwrite the old pose.
    const bool hasMoved = center != record.shape.center || rotation != record.shape.rotation;
    center = record.shape.center;
    rotation = record.shape.rotation;
    if (const Build wanted = WantedBuild(); !rigid || wanted != build) {
        Rebuild(wanted);
    } else if (!isInWorld) {
        rigid->setCenterOfMassTransform(TransformOf(record.shape));
        Enter();
    } else if (hasMoved || build.isDynamic) {
        // A dynamic body is placed even if its collider has not moved, since Bullet's copy may
        // have ended the last step elsewhere.
        rigid->setCenterOfMassTransform(TransformOf(record.shape));
        if (!build.isDynamic) world.updateSingleAabb(rigid.get());
    }
    if (!build.isDynamic) return;
    rigid->setLinearVelocity(ToBullet(build.body->Velocity()));
    rigid->setAngularVelocity(ToBullet(build.body->AngularVelocity()));
}

void SolverBody::Store() {
    if (!isInWorld || !build.isDynamic) return;
    RigidBody& body = *build.body;
    Node& node = body.node();
    body.SetVelocity(FromBullet(rigid->getLinearVelocity()));
    body.SetAngularVelocity(FromBullet(rigid->getAngularVelocity()));

    Vec3 travel = FromBullet(rigid->getWorldTransform().getOrigin()) - center;
    if (CanTurn()) {
        // It turns about the collider's center, which need not be the node's origin.
        const Quat turn = FromBullet(rigid->getOrientation()) * Inverse(rotation);
        // The arm leads from the center to the node's origin. With an arm of (1, 0, 0) and a
        // quarter turn about z, it becomes (0, 1, 0), so the origin travels a further (-1, 1, 0).
        const Vec3 arm = node.Position() - center;
        travel += turn * arm - arm;
        node.SetRotation(turn * node.Rotation());
    }
    // Swinging about the center can add travel along an axis that Bullet was told to hold, so the
    // freedom is applied here again.
    body.Arrive(node.Position() + travel * body.LinearFreedom());
}

void SolverBody::Withdraw() {
    // The flag makes a repeated call harmless, and the destructor relies on that.
    if (std::exchange(isInWorld, false)) world.removeRigidBody(rigid.get());
}

void SolverBody::Enter() {
    world.addRigidBody(rigid.get());
    isInWorld = true;
}

bool SolverBody::CanCollideWith(const SolverBody& other) const {
    // Neither could be moved by the other.
    if (!build.isDynamic && !other.build.isDynamic) return false;
    if (IgnoresGround() && other.build.layer == Layer::Ground) return false;
    if (other.IgnoresGround() && build.layer == Layer::Ground) return false;
    return record.Meets(other.record);
}

SolverBody::Build SolverBody::WantedBuild() const {
    const RigidBody* body = record.body.Get();
    // The body can be null, but a dynamic record is sure to have one, so it is only followed in
    // that case.
    const bool isDynamic = IsDynamic();
    // Bullet asks the pair filter when bounds begin to overlap, not in each step. With the layer
    // in the build, a change of layer takes the body out and in again, and its pairs are judged
    // anew.
    return {.kind = record.shape.kind,
            .halfExtents = record.shape.halfExtents,
            .radius = record.shape.radius,
            .layer = record.layer,
            .body = record.body,
            .isDynamic = isDynamic,
            .mass = isDynamic ? body->SafeMass() : 0,
            .constraints = isDynamic ? body->Constraints() : Freeze::All};
}

void SolverBody::Rebuild(const Build& wanted) {
    // Comes first, as the world holds plain pointers to the body and shape that are replaced
    // below.
    Withdraw();
    // CanTurn, MakeShape and the pair filter all read the build, so it has to be set before they
    // run.
    build = wanted;
    shape = MakeShape();
    btRigidBody::btRigidBodyConstructionInfo info(build.mass, nullptr, shape.get());
    info.m_startWorldTransform = TransformOf(record.shape);
    // Bullet multiplies the friction of the two sides, so a 0 here lets an upright body slide
    // along anything.
    info.m_friction = build.isDynamic && !CanTurn() ? 0 : friction;
    // Inertia otherwise stays 0, which Bullet takes as a body that no blow can turn.
    if (CanTurn()) {
        shape->calculateLocalInertia(build.mass, info.m_localInertia);
        if (build.kind != ShapeKind::Box) info.m_rollingFriction = info.m_spinningFriction = rollingFriction;
    }

    rigid = std::make_unique<btRigidBody>(info);
    rigid->setUserPointer(this);
    if (build.isDynamic) {
        rigid->setLinearFactor(ToBullet(build.body->LinearFreedom()));
        rigid->setAngularFactor(ToBullet(build.body->AngularFreedom()));
        // Clears the gyroscopic force that Bullet switches on by default.
        rigid->setFlags(0);
        // Code moves nearly every body in every step, and the ground under the rest can vanish.
        rigid->setActivationState(DISABLE_DEACTIVATION);
    }
    Enter();
}

std::unique_ptr<btCollisionShape> SolverBody::MakeShape() const {
    const float radius = std::max(build.radius, smallestSize);
    if (build.kind == ShapeKind::Sphere) return std::make_unique<btSphereShape>(radius);
    // Bullet's height runs between the centers of the caps: a half extent of 0.5 and a radius of
    // 0.3 give a height of 1 and a capsule 1.6 long.
    if (build.kind == ShapeKind::Capsule) return std::make_unique<btCapsuleShape>(radius, 2 * build.halfExtents.y);
    return std::make_unique<btBoxShape>(ToBullet(glm::max(build.halfExtents, smallestSize)));
}
