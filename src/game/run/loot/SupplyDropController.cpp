#include "game/run/loot/SupplyDropController.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/tween/LoopingTween.h"
#include "game/core/TolmoExtensions.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float startHeight = 15;
constexpr float fallSeconds = 6;
constexpr float secondsUntilLanding = 5.65f;
constexpr float wobbleSeconds = 60;

}  // namespace

void SupplyDropController::Fall(Vec3 targetPosition) {
    tween::Scale(node(), size, 0.35f).From(0);
    node().SetPosition(targetPosition + axis::up * startHeight);
    tween::Move(node(), targetPosition + axis::up * restHeight, fallSeconds).Eased(Ease::OutSine);
    CallAfter(*this, [this] { Land(); }, secondsUntilLanding);
}

void SupplyDropController::Land() {
    arrow->node().SetActive(true);
    tween::Fade(arrow, 1, 0.5f).From(0);
    coll->SetEnabled(true);
    fallVfx->Play();
    pivot->Get<LoopingTween>().Stop();
    tween::LocalRotate(pivot, {}, 0.75f);
    tween::ShakeScale(chest, 0.05f, wobbleSeconds);
    tween::LocalMove(parachute, tween::Axis::Y, -5, 2).Relative().OnComplete([this] { parachute->SetActive(false); });
    readyToClaim = true;
}

void SupplyDropController::OnTriggerEnter(Collider& other) {
    // A player who has fallen or won cannot claim it: the pause would hold his end, or be lifted under the machine by
    // the end of a death's slow motion. It waits for him to walk into it again.
    if (!readyToClaim || !other.node().HasTag("Player") || !Gameplay().IsInGame()) return;
    readyToClaim = false;
    // The lucky drop ends the pause when it closes.
    if (Gui().OpenLuckyDrop(node())) GameplayManager::PauseGame(true);
}
