#pragma once

#include <memory>
#include <vector>

#include "engine/physics/CrowdSolver.h"
#include "engine/physics/SolverBody.h"

class Touches;

/// Keeps solid colliders out of each other: walkers with the `CrowdSolver`, and whatever falls or tumbles with the
/// physics library. Owned by `PhysicsWorld`. Triggers, and bodies that have nothing else, never come here.
class Solver {
public:
    Solver();
    ~Solver();

    /// Both are harmless when repeated.
    void Add(ColliderRecord& record);
    void Remove(ColliderRecord& record);

    /// Moves the nodes of the dynamic bodies that have a solid collider, and notes who touches whom.
    void Step(Touches& contacts);

private:
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void Load(SolverBody& body);
    void NoteContacts(Touches& contacts);

    CrowdSolver crowd;
    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraintSolver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraintSolver, &configuration};
    /// Those of the solid colliders. Each record owns its own.
    std::vector<SolverBody*> bodies;
};
