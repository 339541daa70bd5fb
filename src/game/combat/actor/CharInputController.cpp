/*
 * Turns the joystick into the player's attack and movement each frame, and places two markers in
 * the world: a circle where he is heading and an indicator at his current target. Within OnFrame
 * the touch state comes first because the attack reads it, and the circle comes after MoveTowards
 * because it uses the heading just set there. Outside play, or with the upgrade screen open, both
 * markers are hidden and the touch is cleared.
 */
#include "game/combat/CharInputController.h"

#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Joystick.h"
#include "game/combat/CharAttacker.h"
#include "game/combat/CharInteractor.h"
#include "game/combat/CharMovement.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float deadZone = 0.01f;
/// Half the width of the strip behind the player in which the circle fades, in the circle's own units.
constexpr float hiddenHalfWidth = 4.1f;
constexpr float dimSeconds = 0.15f;

}  // namespace

void CharInputController::OnFirstFrame() {
    // As children of the world, the markers do not turn with the player. Their positions are set
    // anew while they are shown.
    targetCircle->node().SetParent(Gameplay().world.Get(), Keep::Local);
    targetEnemyIndicator->SetParent(Gameplay().world.Get(), Keep::Local);
    movement = node().Get<CharMovement>();
    attacker = node().Get<CharAttacker>();
    joystick = RootManager::uiManager->joystick;
    joystick->onDragStart.Subscribe(*this, &CharInputController::MoveStarted);
}

void CharInputController::OnFrame() {
    if (!Gameplay().IsInGame() || Gameplay().upgradeUi->isActive) {
        targetCircle->node().SetActive(false);
        targetEnemyIndicator->SetActive(false);
        isTouching = false;
        return;
    }

    const Vec2 stick = joystick->Axes();
    // Either axis is enough: a stick at (0.005, 0.02) counts as touching, one at (0.005, 0.005)
    // does not. Without the dead zone, a resting thumb could hold back the weapons, which may need
    // the player to stand still.
    isTouching = joystick->IsHeld() && (std::abs(stick.x) > deadZone || std::abs(stick.y) > deadZone);
    attacker->AttackIfNecessary();
    movement->MoveTowards(isTouching, HeadingOf(FromGround(stick)));
    PlaceTargetCircle(stick);
    PlaceTargetIndicator();
}

void CharInputController::MoveStarted() {
    // A popup that holds the game would hold the player on its square too. Any other closes as he steps off.
    if (GameplayManager::isInfiniteWaveActive() && movement->interactor->IsAnyPopupActive()) {
        movement->interactor->CloseAllPopups();
    }
}

void CharInputController::PlaceTargetCircle(Vec2 stick) {
    Node& circle = targetCircle->node();
    circle.SetActive(isTouching);
    if (!isTouching) return;

    const Vec3 position = node().DrawPosition();
    // The heading moves the circle ahead of the player, and the stick pushes it further the more
    // it is tilted.
    circle.SetPosition(Flat(position) + HeadingDirection(movement->moveRotation) +
                       FromGround(stick) * circleIndicatorMaxLength);

    const Vec3 seenFromCircle = circle.InverseTransformPoint(position);
    const bool isBehindPlayer = std::abs(seenFromCircle.x) < hiddenHalfWidth && seenFromCircle.y > 0;
    // A fade starts just when the circle crosses into or out of the strip. Starting one each frame
    // would keep restarting it.
    if (std::exchange(targetCircleDimmed, isBehindPlayer) != isBehindPlayer)
        tween::Fade(targetCircle, isBehindPlayer ? 0 : 1, dimSeconds);
}

void CharInputController::PlaceTargetIndicator() {
    const auto& target = attacker->currentTarget;
    targetEnemyIndicator->SetActive(static_cast<bool>(target));
    if (target) targetEnemyIndicator->SetPosition(Flat(target->node().DrawPosition()));
}
