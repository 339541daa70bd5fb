#pragma once

#include <vector>

#include "engine/physics/ColliderRecord.h"

class Touches;

/// Moves the walkers: upright round bodies whose height and rotation are frozen. Owned by `Solver`. Seen from above
/// they are discs, and pushing discs apart costs a fraction of what the general solver takes for a packed crowd.
/// Every other solid is a barrier that gives no way and has the last word, so no crowd can push one through a wall.
class CrowdSolver {
public:
    /// Whether the collider that moves a dynamic body is one for this solver.
    static bool IsWalker(const ColliderRecord& hull);

    // For the coming step.
    void AddWalker(ColliderRecord& hull);
    void AddBarrier(ColliderRecord& solid);

    /// Moves the walkers' nodes, notes who touches whom, and forgets all that was added.
    void Step(Touches& contacts);

private:
    struct Disc {
        Vec2 start;
        Vec2 travel;
        float radius;
        float longestTravel;
        float bottom;
        float top;
        float inverseMass;
        Layer layer;
        ColliderRecord* record;

        Vec2 End() const { return start + travel; }
    };

    /// Where a disc would be after the step if nothing stopped it.
    struct Spot {
        float left;
        Vec2 center;
        float radius;
        Disc* disc;
    };

    struct Neighbours {
        /// The earlier in `discs`.
        Disc* a;
        Disc* b;
        /// How much of a push is `a`'s to take.
        float shareOfA;
    };

    /// A disc may travel no farther than `room` along `direction`.
    struct Limit {
        Disc* disc;
        ColliderRecord* barrier;
        Vec2 direction;
        float room;
    };

    void SortSpots();
    void FindNeighbours();
    void SortNeighboursBy(Disc* Neighbours::* side);
    void FindLimits();
    void AddLimit(Disc& disc, ColliderRecord& barrier);
    void PushNeighboursApart(bool byMass);
    void EnforceLimits();
    void NoteContacts(Touches& contacts) const;
    void MoveBodies() const;

    std::vector<Disc> discs;
    std::vector<ColliderRecord*> barriers;
    /// From left to right.
    std::vector<Spot> spots;
    std::vector<Neighbours> neighbours;
    std::vector<Limit> limits;

    // Scratch space.
    std::vector<Disc*> candidates;
    std::vector<Neighbours> unsorted;
    std::vector<int> places;
};
