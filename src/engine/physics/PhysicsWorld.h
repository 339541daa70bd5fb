#pragma once

#include <memory>
#include <vector>

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Touches.h"

class Solver;

/// The service behind bodies, colliders and queries; the game uses those and never this. Nodes and components hold
/// the truth. The world notes which have changed and catches up before each step, query and event.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Add(RigidBody& body) { bodies.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(bodies, &body); }

    void MarkStale(ColliderRecord& record);
    void Remove(ColliderRecord& record);

    /// Brings every record up to date.
    const ColliderIndex& CatchUp();

private:
    void Refresh(ColliderRecord& record);
    void Rewire(ColliderRecord& record);

    void Step();
    void FindOverlapsOf(ColliderRecord& trigger);
    void SendEvents();
    void SmoothDrawing();

    std::vector<RigidBody*> bodies;
    std::vector<Ref<ColliderRecord>> staleRecords;
    std::uint32_t lastLife = 0;

    ColliderIndex index;
    std::unique_ptr<Solver> solver;
    Touches contacts{Collider::Solid};
    Touches overlaps{Collider::Trigger};
};
