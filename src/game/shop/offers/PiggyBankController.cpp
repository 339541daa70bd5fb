/*
 * Shows how full the piggy bank is and sends the notification when it becomes full.
 */
#include "game/shop/offers/PiggyBankController.h"

#include <fmt/format.h>

#include "engine/ui/UiTweens.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float fillSeconds = 0.25f;

}  // namespace

void PiggyBankController::UpdateStatus(float progress, int actualResourceCount) {
    const bool isFull = progress == 1;
    filledVfx->Stop();
    filledVfx->node().SetActive(isFull);
    if (isFull) filledVfx->Play();
    // Only the change to full notifies: updates of 0.8, 1 and 1 notify once, and a lower value
    // arms it again.
    if (isFull && !justFilled) Gameplay().PiggyBankFullNotification();
    justFilled = isFull;

    tween::Kill(progressSlider);
    tween::Slide(progressSlider, progress, fillSeconds);
    countText->SetText(fmt::format("+{}", actualResourceCount));
}
