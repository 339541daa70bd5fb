/*
 * Sizes the range rings from the player's current attack range and passes a bounded framing
 * distance to the camera. The wave handlers set isActive before UpdateRange, which reads it to
 * choose between framing for the weapon and the nearest framing.
 */
#include "game/combat/widgets/RangeArea.h"

#include "engine/render/sprites/RingRenderer.h"
#include "game/combat/CharActor.h"
#include "game/combat/Player.h"
#include "game/combat/widgets/WaveWidget.h"
#include "game/run/CameraManager.h"
#include "game/run/LevelManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float fillInset = 1.06f;
constexpr float nearestFraming = 9;
constexpr float widestFraming = 10;

}  // namespace

void RangeArea::OnEnable() {
    Gameplay().OnWaveStartEvent.Subscribe(*this, &RangeArea::OnWaveStart);
    Gameplay().OnWaveEndEvent.Subscribe(*this, &RangeArea::OnWaveEnd);
}

void RangeArea::OnDisable() {
    StopFollowingWaves(*this);
}

void RangeArea::OnFirstFrame() {
    if (RootManager::levelManager->isBossLevel()) {
        // A boss level counts as a wave from the first frame.
        OnWaveStart();
    } else {
        Active(false);
    }
}

void RangeArea::Active(bool active) {
    ShowWaveWidget(node(), active, RootManager::uiManager->options.inGameAttackRangeEnabled);
}

void RangeArea::OnWaveStart() {
    isActive = true;
    Active(true);
    UpdateRange();
}

void RangeArea::OnWaveEnd() {
    isActive = false;
    Active(false);
    UpdateRange();
}

void RangeArea::UpdateRange() {
    if (!Gameplay().player) return;
    const float range = Gameplay().player->actor->GetAttackRange();
    SetRange(range);
    // During a wave a range of 7 is framed as 9, 9.5 as it is, and 12 as 10.
    RootManager::cameraManager->SetWeaponRange(isActive ? std::clamp(range, nearestFraming, widestFraming)
                                                        : nearestFraming);
}

void RangeArea::SetRange(float range) {
    outerRing->radius = range;
    shadeRing->radius = range + shadeRing->thickness;
    // A range below the inset gives an empty fill instead of a negative radius.
    innerFill->radius = std::max(0.0f, range - fillInset);
}
