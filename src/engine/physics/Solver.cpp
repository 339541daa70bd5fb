/*
 * Runs a step of solid collisions in two parts: dynamic walkers go to the crowd solver alone,
 * while other bodies enter the Bullet world and also stand as barriers to the crowd. Step settles
 * which collider moves each body, loads them all, runs both solvers, notes the contacts and stores
 * the results. The list only borrows its bodies from the records.
 */
#include "engine/physics/Solver.h"

#include "engine/physics/Touches.h"
#include "engine/scene/Time.h"

namespace {

// Bullet keeps contact points for shapes that are merely close, so a manifold alone does not prove
// a touch.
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
    // Bullet then refreshes the bounds of active objects only, and SolverBody::Load does it for a
    // static one that has moved.
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&filter);
}

Solver::~Solver() {
    // The records that outlive it keep their stand-ins, out of the library's world that goes with it.
    while (!bodies.empty()) Remove(bodies.back()->record);
}

void Solver::Add(ColliderRecord& record) {
    if (std::exchange(record.isSolid, true)) return;
    if (!record.solverBody || !record.solverBody->IsOf(world))
        record.solverBody = std::make_unique<SolverBody>(world, record);
    bodies.push_back(record.solverBody.get());
}

void Solver::Remove(ColliderRecord& record) {
    if (!std::exchange(record.isSolid, false)) return;
    record.solverBody->Withdraw();
    std::erase(bodies, record.solverBody.get());
}

void Solver::Step(Touches& contacts) {
    // A loop of its own, since a later collider can still take the hull from an earlier one and
    // Load depends on the final choice.
    for (SolverBody* body : bodies) body->OfferAsHull();
    for (SolverBody* body : bodies) Load(*body);
    crowd.Step(contacts);
    // With 0 sub-steps Bullet takes the given time as one step instead of dividing it by a fixed
    // rate of its own.
    world.stepSimulation(Time::physicsStep, 0);
    NoteContacts(contacts);
    for (SolverBody* body : bodies) body->Store();
}

void Solver::Load(SolverBody& body) {
    if (body.IsDynamic() && CrowdSolver::IsWalker(body.record)) {
        // Out of the Bullet world, it is also passed over by Store.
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
