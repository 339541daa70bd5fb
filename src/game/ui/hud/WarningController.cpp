/*
 * Plays the warning as one routine: stripes, sign and text come in, stay for a moment and go out,
 * and then the node is destroyed. The waits match the tweens' length, so both must change
 * together.
 */
#include "game/ui/hud/WarningController.h"

#include "engine/ui/UiTweens.h"

namespace {

constexpr float changeSeconds = 0.25f;
constexpr float holdSeconds = 2;
/// The stripes jump to this width before they shrink.
constexpr float stripeExitWidth = 150;
constexpr float textEntryScale = 2;
constexpr float textExitScale = 0.5f;

}  // namespace

Routine WarningController::Show() {
    Enter();
    // The tweens do not block, so this wait covers the entry as well as the hold: 0.25 + 2
    // seconds.
    co_await RealSeconds(changeSeconds + holdSeconds);
    Leave();
    co_await RealSeconds(changeSeconds);
    Destroy(node());
}

void WarningController::Enter() const {
    for (const Ref<Image>& stripe : grads) {
        tween::Resize(stripe->rect(), stripeSize, changeSeconds).From(Vec2(0, stripeSize.y)).Eased(Ease::OutBack);
    }
    tween::Fade(warningsign, 1, changeSeconds).From(0);
    tween::Fade(text, 1, changeSeconds).From(0);
    tween::Scale(textanim, 1, changeSeconds).From(textEntryScale).Eased(Ease::OutBack);
}

void WarningController::Leave() const {
    for (const Ref<Image>& stripe : grads) {
        // Only the width shrinks; the height stays that of `stripeSize`.
        tween::Resize(stripe->rect(), {0, stripeSize.y}, changeSeconds).From(Vec2(stripeExitWidth, stripeSize.y));
    }
    tween::Fade(warningsign, 0, changeSeconds);
    tween::Fade(text, 0, changeSeconds);
    tween::Scale(textanim, textExitScale, changeSeconds).Eased(Ease::OutBack);
    tween::Fade(band, 0, changeSeconds);
}
