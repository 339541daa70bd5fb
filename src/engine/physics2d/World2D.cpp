/*
 * Runs a Box2D world for the colliders that register with it. A physics step loads all pieces,
 * advances the world in sub-steps, stores the pieces and only then sends the events for the
 * contacts that began. In late frames the pieces smooth their drawing between steps.
 */
#include "engine/physics2d/World2D.h"

#include <list>

#include "engine/physics2d/Piece2D.h"
#include "engine/scene/Time.h"

namespace {

constexpr float gravity = -9.81f;
/// A ball falls its own width in a step, and the library sweeps it against solids but not against triggers.
constexpr int subSteps = 4;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

bool CanBeTold(const Ref<Collider2D>& collider) {
    return collider && collider->IsLive() && !collider->node().IsDestroyPending();
}

void Tell(const Ref<Collider2D>& listener, const Ref<Collider2D>& other) {
    // Checked before each call, since the handler told first may have destroyed either of them.
    if (!CanBeTold(listener) || !CanBeTold(other)) return;
    const bool isTrigger = listener->isTrigger || other->isTrigger;
    listener->node().Send(isTrigger ? &Behaviour::OnTriggerEnter2D : &Behaviour::OnContactEnter2D, *other);
}

}  // namespace

struct World2D::Simulation : b2ContactListener {
    Simulation() {
        world.SetContactListener(this);
        // A gate is slid or hidden from under resting balls.
        world.SetAllowSleeping(false);
    }

    void BeginContact(b2Contact* contact) override {
        b2Fixture *still = contact->GetFixtureA(), *moving = contact->GetFixtureB();
        // Between a static and a dynamic body, the static one ends up as the still one. Two
        // dynamic bodies merely swap.
        if (still->GetBody()->GetType() == b2_dynamicBody) std::swap(still, moving);
        // Only noted here: Box2D is locked during a step, and a handler may add or remove bodies.
        meetings.push_back({Piece2D::Of(*still).collider, Piece2D::Of(*moving).collider});
    }

    /// What was run into is told first: the ball's own handler tends to destroy it.
    struct Meeting {
        Ref<Collider2D> still;
        Ref<Collider2D> moving;
    };

    // Declared before the pieces and so destroyed after them, as each piece destroys its body in
    // this world.
    b2World world{{0, gravity}};
    // A list keeps every piece at its address, which its fixture holds.
    std::list<Piece2D> pieces;
    std::vector<Meeting> meetings;
};

World2D::World2D() : simulation(std::make_unique<Simulation>()) {}

// A copy starts empty, because the original's pieces refer to the original's colliders.
World2D::World2D(const World2D& original) : Behaviour(original), simulation(std::make_unique<Simulation>()) {}

World2D::~World2D() = default;

void World2D::Add(Collider2D& collider) {
    simulation->pieces.emplace_back(simulation->world, node(), collider);
}

void World2D::Remove(const Collider2D& collider) {
    simulation->pieces.remove_if([&](const Piece2D& piece) { return &piece.collider == &collider; });
}

void World2D::OnPhysicsStep() {
    for (Piece2D& piece : simulation->pieces) piece.Load();
    for (int i = 0; i < subSteps; ++i) {
        simulation->world.Step(Time::physicsStep / subSteps, velocityIterations, positionIterations);
    }
    // After all sub-steps, so that a piece's travel spans the whole physics step.
    for (Piece2D& piece : simulation->pieces) piece.Store();

    for (const auto& [still, moving] : simulation->meetings) {
        Tell(still, moving);
        Tell(moving, still);
    }
    simulation->meetings.clear();
}

void World2D::OnLateFrame() {
    for (const Piece2D& piece : simulation->pieces) piece.SmoothDrawing(Time::PhysicsStepFraction());
}

void World2D::OnDestroy() {
    // A Remove that comes later finds no piece and does nothing.
    simulation->pieces.clear();
}
