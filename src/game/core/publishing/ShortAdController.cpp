/*
 * Slides a banner in, counts down on it, then slides it out and asks the ad manager for the ad.
 * The node's active flag guards the whole sequence.
 */
#include "game/core/publishing/ShortAdController.h"

#include "engine/ui/UiTweens.h"
#include "game/core/RootManager.h"
#include "game/core/publishing/BestAdManager.h"

namespace {

std::string Announcement(int secondsLeft) {
    return fmt::format("A very short ad in {}...", secondsLeft);
}

}  // namespace

void ShortAdController::ShowAdInc(int timer) {
    if (node().IsActiveSelf()) return;
    node().SetActive(true);
    tween::AnchoredMove(rect, tween::Axis::X, shownX, slideSeconds).From(hiddenX);
    text->SetText(Announcement(timer));
    // Linear over `timer` seconds, so a timer of 3 spends about a second on each number.
    tween::Value(*this, timer, 0, timer, [this](int left) { text->SetText(Announcement(left)); })
        .Eased(Ease::Linear)
        .OnComplete([this] { OnCountEnded(); });
}

void ShortAdController::OnCountEnded() {
    tween::AnchoredMove(rect, tween::Axis::X, hiddenX, slideSeconds).From(shownX).OnComplete([this] {
        node().SetActive(false);
    });
    // Called as the slide out begins, not when it ends.
    RootManager::adManager->ShowInfiniteWaveFs();
}
