#include "game/combat/DangerZoneController.h"

#include "engine/tween/Tween.h"

namespace {

constexpr float signShake = 0.025f;
constexpr float signShakeSeconds = 999;
constexpr float firstFill = 0.25f;

}  // namespace

void DangerZoneController::OnFirstFrame() {
    tween::ShakePosition(warningSign, signShake, signShakeSeconds, {.fadesOut = false});
    if (duration == permanent) {
        groundCircle->SetLocalScale(1);
    } else {
        tween::Scale(groundCircle, 1, duration).From(firstFill).OnComplete([this] { Destroy(node()); });
    }
}
