/*
 * Opens a gate while at least one friend stands in its trigger. The trigger callbacks keep the
 * list of those passing, OnFrame drops the dead or vanished, and any change of the list sets the
 * animation and the barrier anew.
 */
#include "game/base/GateController.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "game/base/BaseRules.h"
#include "game/combat/CharActor.h"
#include "game/enemies/Enemy.h"

namespace {

/// Null unless the collider is the player's or a follower's.
Ref<CharActor> FriendOf(const Collider& collider) {
    const Node& object = collider.node();
    if (!object.HasTag("Player") && !object.HasTag("Enemy")) return nullptr;
    auto* actor = object.Find<CharActor>();
    return actor && (actor->isPlayer() || actor->enemy->isPet) ? actor : nullptr;
}

/// The player may be revived where he fell.
bool IsGone(const Ref<CharActor>& actor) {
    return !actor || (!actor->isPlayer() && actor->isDead());
}

}  // namespace

void GateController::OnCreate() {
    animator = node().Get<Animator>();
}

void GateController::OnFrame() {
    if (std::erase_if(passing, IsGone) > 0) UpdateGateStatus();
}

void GateController::OnTriggerEnter(Collider& other) {
    const Ref<CharActor> actor = FriendOf(other);
    // An actor already in the list is not added twice, as one exit removes him.
    if (IsGone(actor) || std::ranges::count(passing, actor) > 0) return;
    passing.push_back(actor);
    UpdateGateStatus();
}

void GateController::OnTriggerExit(Collider& other) {
    const Ref<CharActor> actor = FriendOf(other);
    if (actor && std::erase(passing, actor) > 0) UpdateGateStatus();
}

void GateController::UpdateGateStatus() {
    const bool isOpen = activeActor() > 0;
    // An opposite trigger not yet consumed could otherwise play after this one.
    animator->ResetTrigger(isOpen ? "Close" : "Open");
    animator->SetTrigger(isOpen ? "Open" : "Close");
    barrier->SetEnabled(!isOpen);
    // Asked for after the barrier has switched, so the scan sees the new state.
    RequestGridScan();
}
