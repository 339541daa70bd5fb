#include "engine/physics/Solver.h"

#include "engine/physics/Touches.h"
#include "engine/scene/Time.h"

namespace {

constexpr float contactDistance = 0.01f;

bool IsTouching(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() < contactDistance) return true;
    }
    return false;
}

/// The solver weighs a wall against the crowd behind a walker and settles for a compromise, which adds up step by
/// step. The wall must win.
void KeepWalkerOutOfWall(const btPersistentManifold& manifold, SolverBody& a, SolverBody& b) {
    if (!(a.IsWalker() && b.IsWall()) && !(b.IsWalker() && a.IsWall())) return;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        const btVector3 onA = manifold.getBody0()->getWorldTransform()(point.m_localPointA);
        const btVector3 onB = manifold.getBody1()->getWorldTransform()(point.m_localPointB);
        const float depth = (onB - onA).dot(point.m_normalWorldOnB);
        if (depth <= 0) continue;
        a.IsWalker() ? a.Shift(point.m_normalWorldOnB * depth) : b.Shift(point.m_normalWorldOnB * -depth);
    }
}

}  // namespace

bool Solver::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto bodyOf = [](const btBroadphaseProxy* proxy) -> SolverBody& {
        return SolverBody::Of(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    };
    return bodyOf(a).CanCollideWith(bodyOf(b));
}

Solver::Solver() {
    // Bodies add gravity to their own velocity.
    world.setGravity({0, 0, 0});
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&filter);
}

Solver::~Solver() = default;

void Solver::Add(ColliderRecord& record) {
    if (!record.solverBody) record.solverBody = bodies.emplace_back(std::make_unique<SolverBody>(world, record)).get();
}

void Solver::Remove(ColliderRecord& record) {
    if (const SolverBody* leaving = std::exchange(record.solverBody, nullptr)) {
        std::erase_if(bodies, [leaving](const auto& body) { return body.get() == leaving; });
    }
}

void Solver::Step(Touches& contacts) {
    for (const auto& body : bodies) body->OfferAsHull();
    for (const auto& body : bodies) body->Load();
    world.stepSimulation(Time::physicsStep, 0);

    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        SolverBody &a = SolverBody::Of(*manifold.getBody0()), &b = SolverBody::Of(*manifold.getBody1());
        if (IsTouching(manifold)) contacts.Note(a.record, b.record);
        KeepWalkerOutOfWall(manifold, a, b);
    }
    for (const auto& body : bodies) body->Store();
}
