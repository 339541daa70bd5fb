/*
 * Fades a cover in, runs the start action, moves the bar to full in three quick jumps, runs the
 * completion action and fades out. `isLoading` stays true from the call until the cover is gone.
 */
#include "game/ui/covers/LoadingController.h"

#include "engine/scene/Engine.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr float dimSeconds = 0.1f;
constexpr float secondStop = 0.8f;

}  // namespace

void LoadingController::Loading(Action doWhenComplete, Action doOnStart) {
    isLoading = true;
    slider->SetValue(0);
    tween::Fade(bg, 1, dimSeconds).From(0).Eased(Ease::Linear).OnComplete([=, this] {
        if (doOnStart) doOnStart();
        LoadingActionPlay(doWhenComplete);
    });
}

void LoadingController::LoadingActionPlay(Action action) {
    const tween::Sequence jumps(*this);
    // The random first stop lies below the second, so the bar only moves forward.
    for (float stop : {CosmeticRng().Range(0.4f, 0.6f), secondStop, 1.0f}) {
        jumps.Append(tween::Slide(slider, stop, CosmeticRng().Range(0.1f, 0.15f)).Eased(Ease::Linear));
    }
    jumps.Call([this, action] { LoadingFadeOut(action); });
}

void LoadingController::LoadingFadeOut(const Action& action) {
    // Runs before the fade, while the cover still hides the change.
    if (action) action();
    tween::Fade(bg, 0, dimSeconds).Eased(Ease::Linear).OnComplete([this] {
        isLoading = false;
        node().SetActive(false);
    });
}
