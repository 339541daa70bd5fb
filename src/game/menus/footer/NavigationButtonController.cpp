/*
 * Animates a navigation button between its chosen and unchosen looks and swaps its locked look.
 * ShowSelection and ShowLock work independently: a lock does not change the selection, and a
 * locked button can still be shown as chosen.
 */
#include "game/menus/footer/NavigationButtonController.h"

#include "engine/ui/UiTweens.h"

namespace {

constexpr float selectedWidth = 50;
constexpr float selectedTintAlpha = 0.05f;
constexpr float lockAlpha = 0.65f;

}  // namespace

void NavigationButtonController::ShowSelection(bool isSelected, float seconds) const {
    // One factor drives the alphas and the width: chosen gives a width of 50 and a tint of 0.05,
    // unchosen gives 0 for both.
    const float share = isSelected ? 1 : 0;
    tween::Fade(arrow, share, seconds);
    tween::Tint(arrowBar, isSelected ? navBarSelectedColor : navBarUnSelectedColor, seconds);
    tween::Resize(layoutElement, {selectedWidth * share, 0}, seconds);
    screen->SetActive(isSelected);
    // The early return leaves the refs of the center button untouched on the others.
    if (!isCenterButton) {
        tween::Fade(selectedLight, share, seconds);
        tween::Fade(backgroundTint, selectedTintAlpha * share, seconds);
        return;
    }
    mask->SetEnabled(isSelected);
    sweep->SetActive(isSelected);
    tween::Fade(icon, 1 - share, seconds);
    tween::Fade(text, share, seconds);
    tween::Fade(textSecondary, 1 - share, seconds);
    tween::Fade(backgroundColor, share, seconds);
}

void NavigationButtonController::ShowLock(bool isNowLocked) {
    isLocked = isNowLocked;
    locked->node().SetActive(isLocked);
    locked->SetAlpha(lockAlpha);
    text->SetText(isLocked ? fmt::format("UNLOCK AT DAY {}", unlockDay) : actualText);
    icon->SetSprite(isLocked ? lockedIcon : actualIcon);
}
