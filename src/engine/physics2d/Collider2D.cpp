/*
 * Keeps a collider listed with the World2D above its node as it is enabled, disabled or moved.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/physics2d/World2D.h"

Collider2D::Collider2D(Shape2D shape, Kind kind) : shape(shape), isTrigger(kind == Trigger) {
    WatchNode();
}

void Collider2D::OnEnable() {
    *world = node().FindInParents<World2D>();
    if (*world) (*world)->Add(*this);
}

void Collider2D::OnDisable() {
    if (const Ref<World2D> left = std::exchange(*world, nullptr)) left->Remove(*this);
}

void Collider2D::OnNodeChanged() {
    // Changes that leave it below the same world need no new piece.
    if (node().FindInParents<World2D>() == world->Get()) return;
    OnDisable();
    OnEnable();
}
