/*
 * Runs a ring's arc between two angles and scales the node in and out around it. StartProgress
 * claims isProgressActive, and either the arc's completion or EndProgress releases it; both ways
 * end in Hide, which resets scale and fill for the next start.
 */
#include "game/combat/widgets/ProgressController.h"

#include "engine/render/sprites/RingRenderer.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float shownScale = 0.35f;
constexpr float scaleSeconds = 0.25f;

}  // namespace

void ProgressController::OnFirstFrame() {
    // A progress begun before the first frame must stay visible.
    if (!isProgressActive) Hide();
}

void ProgressController::StartProgress(float duration, float from, float to, std::function<void()> doWhenAllFinish,
                                       std::function<void()> doWhenEveryRepeatFinish, int repeatTimes) {
    if (std::exchange(isProgressActive, true)) return;
    // It may still be shrinking from a cancel, and would hide at the end of that.
    tween::Kill(node());
    node().SetActive(true);
    tween::Scale(node(), shownScale, scaleSeconds).Eased(Ease::OutBounce);

    // The arc makes at least one pass: a repeatTimes of 0 or less counts as 1.
    arcAnimation = tween::Value(*this, from, to, duration, [this](float degrees) { ring->sweep.degrees = degrees; })
                       .Eased(Ease::Linear)
                       .Loops(std::max(1, repeatTimes))
                       .OnLoop(std::move(doWhenEveryRepeatFinish))
                       .OnComplete([this, doWhenAllFinish] {
                           // Released and hidden before the callback, so that the callback can
                           // start the next progress.
                           isProgressActive = false;
                           Hide();
                           if (doWhenAllFinish) doWhenAllFinish();
                       });
}

void ProgressController::EndProgress() {
    isProgressActive = false;
    if (!node().IsActiveSelf()) return;
    arcAnimation.Kill();
    ring->SetFillAmount(1);
    tween::Kill(node());
    tween::Scale(node(), 0, scaleSeconds).OnComplete([this] { Hide(); });
}

void ProgressController::Hide() {
    tween::Kill(node());
    node().SetLocalScale(0);
    ring->SetFillAmount(1);
    node().SetActive(false);
}
