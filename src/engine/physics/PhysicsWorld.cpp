/*
 * Runs the physics step and keeps the collider index and the solver in line with the nodes.
 * Changed records wait in a queue until CatchUp refreshes them, rewiring first those marked for
 * it. A step lets the solver move bodies, coasts those without a hull, catches up again and then
 * sweeps the triggers. The touches found are sent as events in a phase of their own, and drawing
 * is smoothed from the last step's travel.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/ShapeTests.h"
#include "engine/physics/Solver.h"
#include "engine/scene/Engine.h"

PhysicsWorld::PhysicsWorld() : solver(std::make_unique<Solver>()) {
    Engine& engine = Engine::Current();
    engine.On(Phase::Simulation, [this] { Step(); });
    engine.On(Phase::Contacts, [this] { SendEvents(); });
    engine.On(Phase::Interpolation, [this] { SmoothDrawing(); });
    // Once more, for whatever hooks, routines and tweens have made leap since.
    engine.On(Phase::Animation, [this] { SmoothDrawing(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::MarkStale(ColliderRecord& record) {
    // The flag keeps a record from being queued twice before the next CatchUp.
    if (!std::exchange(record.isStale, true)) staleRecords.emplace_back(record);
}

void PhysicsWorld::Remove(ColliderRecord& record) {
    if (!record.IsInWorld()) return;
    index.Remove(record);
    solver->Remove(record);
    record.life = 0;
}

const ColliderIndex& PhysicsWorld::CatchUp() {
    for (const Ref<ColliderRecord>& record : staleRecords) {
        if (record) Refresh(*record);
    }
    staleRecords.clear();
    return index;
}

void PhysicsWorld::Refresh(ColliderRecord& record) {
    record.isStale = false;
    // A record that is not live keeps needsRewiring set, so the rewiring still happens at its
    // first refresh once live.
    if (!record.collider.IsLive()) return;
    if (std::exchange(record.needsRewiring, false)) Rewire(record);
    if (!record.IsInWorld()) return;
    record.shape = record.collider.InWorld();
    index.UpdateBounds(record);
}

void PhysicsWorld::Rewire(ColliderRecord& record) {
    record.body = record.collider.Body();
    if (record.body && !record.body->DetectsCollisions()) return Remove(record);

    if (record.IsInWorld()) {
        index.Remove(record);
    } else {
        // Counting up gives a record a fresh number each time it returns, as Remove has set the
        // old one to 0.
        record.life = ++lastLife;
    }
    const Node& node = record.collider.node();
    record.layer = node.GetLayer();
    index.Add(record);

    record.isTrigger = record.collider.IsTrigger();
    record.isTrigger ? solver->Remove(record) : solver->Add(record);

    if (!node.HasTag(record.tag) && !node.HasTag(Node::untagged)) ++record.tagChanges;
    record.tag = node.Tag();
}

void PhysicsWorld::Step() {
    CatchUp();
    for (RigidBody* body : bodies) body->BeginStep();
    solver->Step(contacts);
    for (RigidBody* body : bodies) {
        // BeginStep cleared the hull, so one that is still null here means the solver did not take
        // the body.
        if (!body->motion->hull && !body->IsKinematic()) body->Coast();
    }

    CatchUp().ForEach(LayerMask::All(), [this](ColliderRecord& record) {
        if (record.isTrigger) FindOverlapsOf(record);
    });
    overlaps.FinishStep();
    contacts.FinishStep();
}

void PhysicsWorld::FindOverlapsOf(ColliderRecord& trigger) {
    // Only the step's own movement is swept: a teleport touches nothing on its way.
    const Vec3 travel = trigger.body ? trigger.body->motion->travel : Vec3(0);
    const Vec3 direction = Normalized(travel);
    const float length = Length(travel);
    WorldShape start = trigger.shape;
    // The shape already stands at the end of the step, so it is moved back: a trigger at x = 5
    // after a travel of 2 is swept from 3 to 5.
    start.center -= travel;

    index.ForEachNear(SweptBounds(start, travel), LayersMetBy(trigger.layer), [&](ColliderRecord& other) {
        if (!trigger.Meets(other)) return;
        if (const auto distance = Sweep(start, direction, length, other.shape))
            overlaps.Note(trigger, other, *distance);
    });
}

void PhysicsWorld::SendEvents() {
    overlaps.SendEvents(*this);
    contacts.SendEvents(*this);
}

void PhysicsWorld::SmoothDrawing() {
    const float stepFraction = Time::PhysicsStepFraction();
    for (RigidBody* body : bodies) body->SmoothDrawing(stepFraction);
}
