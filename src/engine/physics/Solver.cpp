#include "engine/physics/Solver.h"

#include "engine/physics/Touches.h"
#include "engine/scene/Time.h"

namespace {

bool IsTouching(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() < Touches::contactDistance) return true;
    }
    return false;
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
    for (const auto& body : bodies) Load(*body);
    crowd.Step(contacts);
    world.stepSimulation(Time::physicsStep, 0);
    NoteContacts(contacts);
    for (const auto& body : bodies) body->Store();
}

void Solver::Load(SolverBody& body) {
    if (body.IsDynamic() && CrowdSolver::IsWalker(body.record)) {
        body.Withdraw();
        crowd.AddWalker(body.record);
    } else {
        body.Load();
        crowd.AddBarrier(body.record);
    }
}

void Solver::NoteContacts(Touches& contacts) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (!IsTouching(manifold)) continue;
        contacts.Note(SolverBody::Of(*manifold.getBody0()).record, SolverBody::Of(*manifold.getBody1()).record);
    }
}
