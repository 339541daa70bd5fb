/*
 * Tells the physics world what has changed about a collider, as marks on its record. A new pose or
 * shape marks the record stale, while other changes also ask for rewiring. The record is made at
 * the first enabling and kept when disabled, so the node callbacks need one enabling before them.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"

Collider::Collider(ColliderShape shape, Kind kind) : shape(shape), isTrigger(kind == Trigger) {
    ForgoFrameHooks();
    WatchNode();
}

Collider::Collider(const Collider& original)
    : Behaviour(original), shape(original.shape), isTrigger(original.isTrigger) {}

Collider::~Collider() = default;

void Collider::SetShape(ColliderShape newShape) {
    shape = newShape;
    if (IsLive()) OnNodeMoved();
}

void Collider::SetTrigger(bool trigger) {
    isTrigger = trigger;
    // Off duty nothing needs marking, because OnEnable marks it all.
    if (IsLive()) OnNodeChanged();
}

RigidBody* Collider::Body() const {
    for (const Node* holder = &node(); holder; holder = holder->Parent()) {
        for (Behaviour* behaviour : holder->Behaviours()) {
            if (auto* body = dynamic_cast<RigidBody*>(behaviour); body && body->IsLive()) return body;
        }
    }
    return nullptr;
}

void Collider::OnEnable() {
    if (!record) record = std::make_unique<ColliderRecord>(*this);
    OnNodeChanged();
}

void Collider::OnDisable() {
    Service<PhysicsWorld>().Remove(*record);
}

void Collider::OnNodeMoved() {
    Service<PhysicsWorld>().MarkStale(*record);
}

void Collider::OnNodeChanged() {
    record->needsRewiring = true;
    OnNodeMoved();
}
