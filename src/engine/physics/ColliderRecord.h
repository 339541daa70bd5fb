#pragma once

#include <memory>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/RigidBody.h"

class SolverBody;

/// What the physics world knows of a collider, as of the last `PhysicsWorld::CatchUp`. The collider owns it.
struct ColliderRecord : Object {
    explicit ColliderRecord(Collider& collider);
    ~ColliderRecord() override;

    bool IsInWorld() const { return life != 0; }
    bool Meets(const ColliderRecord& other) const {
        const bool areOneThing = body ? body == other.body : &collider.node() == &other.collider.node();
        return !areOneThing && LayersMetBy(layer).Has(other.layer);
    }

    Collider& collider;
    Ref<RigidBody> body;
    WorldShape shape;
    Layer layer = Layer::Default;
    bool isTrigger = false;

    /// A new number each time the collider comes into the world, and 0 while it is out. It keeps a pooled object
    /// from inheriting its own past, and settles every order that would otherwise be a tie.
    std::uint32_t life = 0;
    std::string tag;
    std::uint32_t tagChanges = 0;

    /// Waiting for `CatchUp`.
    bool isStale = false;
    /// More than the shape's place and size has changed.
    bool needsRewiring = false;

    /// Its place in the `ColliderIndex`.
    std::size_t slot = 0;
    /// Its stand-in in the `Solver`, which it keeps while it is a trigger or out of the world, so that a pooled object
    /// that comes back makes none anew. Null until it is first solid.
    std::unique_ptr<SolverBody> solverBody;
    /// In the `Solver`'s list.
    bool isSolid = false;
};
