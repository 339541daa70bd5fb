#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ColliderRecord.h"

/// A solid collider's stand-in in the physics library's world. Its `ColliderRecord` owns it, and the `Solver` lists it
/// while the collider is solid. It is given its state before each step and hands back the result, so it can be made
/// anew at any time without loss.
class SolverBody {
public:
    SolverBody(btDynamicsWorld& world, ColliderRecord& record) : record(record), world(world) {}
    ~SolverBody() { Withdraw(); }
    SolverBody(const SolverBody&) = delete;
    SolverBody& operator=(const SolverBody&) = delete;

    static SolverBody& Of(const btCollisionObject& object) {
        return *static_cast<SolverBody*>(object.getUserPointer());
    }

    /// Becomes the collider that moves its body, unless a better one has.
    void OfferAsHull();
    bool IsDynamic() const;

    bool IsOf(const btDynamicsWorld& other) const { return &world == &other; }

    void Load();
    void Store();
    /// Leaves the library's world until the next `Load`, which brings back the same body if nothing has changed.
    void Withdraw();

    bool CanCollideWith(const SolverBody& other) const;

    ColliderRecord& record;

private:
    /// Whatever the library's body cannot be told once it is in the world.
    struct Build {
        ShapeKind kind;
        Vec3 halfExtents;
        float radius;
        Layer layer;
        Ref<RigidBody> body;
        bool isDynamic;
        float mass;
        Freeze constraints;

        bool operator==(const Build&) const = default;
    };

    Build WantedBuild() const;
    void Rebuild(const Build& wanted);
    void Enter();
    std::unique_ptr<btCollisionShape> MakeShape() const;
    bool CanTurn() const { return !Includes(build.constraints, Freeze::Rotation); }
    bool IgnoresGround() const { return build.isDynamic && Includes(build.constraints, Freeze::PositionY); }

    btDynamicsWorld& world;
    Build build{};
    Vec3 center;
    Quat rotation;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> rigid;
    bool isInWorld = false;
};
