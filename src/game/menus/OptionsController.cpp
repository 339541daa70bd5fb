/*
 * Ties the popup's switches, quality slider and buttons to `GUIManager::options`. `OnCreate`
 * connects the controls and loads them with the current options while the buttons are still dead;
 * `Appear`, started on the first frame, plays the entrance and then brings the buttons to life.
 * Confirming the exit from a chapter closes the popup through `DoneButtonOnClick` too, so that
 * resuming, applying the options and the closing animation stay in one place. Tints and waits run
 * in real time, because the game may be paused underneath.
 */
#include "game/menus/OptionsController.h"

#include "engine/math/Enum.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "game/core/services/AudioManager.h"
#include "game/menus/PopUpAnimator.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "publisher/Publisher.h"

namespace {

constexpr float leastOnValue = 0.99f;
constexpr Color offTint{0.23f, 0.4f, 0.52f, 1};
constexpr float tintSeconds = 0.25f;
constexpr float appearSeconds = 0.15f;

void PlayClick() {
    RootManager::audioManager->PlaySfx("Button");
}

}  // namespace

void OptionsController::OnCreate() {
    for (const Switch& control : switches) Connect(control);
    qualitySlider->onValueChanged.Subscribe(*this, &OptionsController::QualityChanged);
    qualitySlider->SetValue(static_cast<float>(Gui().options.quality));

    SetButtonsInteractable(false);
    // The panel waits for the animator to show it, the other two for `Appear`, which knows whether
    // a run is on.
    for (Node* part : {&*container, &exitChapter->node(), &gamePaused->node()}) part->SetActive(false);
    animator = node().Add<PopUpAnimator>();
    animator->bg = bg;
    animator->container = container;
}

void OptionsController::Connect(const Switch& control) {
    // Each handler keeps its own copy of `control`. It runs during a drag as well: at 0.5 the
    // option is already off and the icon dimmed, and only from 0.99 up is it on.
    control.toggle->onValueChanged.Subscribe(*this, [control](float value) {
        const bool isOn = value >= leastOnValue;
        Gui().options.*control.option = isOn;
        tween::Tint(control.icon, isOn ? colors::white : offTint, tintSeconds).Unscaled();
    });
    // A knob let go short of the right end is off, and goes to the left end so that it looks it.
    control.toggle->onReleased.Subscribe(
        *this, [toggle = control.toggle](float value) { toggle->SetValue(value >= leastOnValue ? 1 : 0); });
    control.button->onClick.Subscribe(*this, [toggle = control.toggle] {
        PlayClick();
        toggle->SetValue(toggle->Value() >= leastOnValue ? 0 : 1);
    });
    // Comes after the subscriptions, so that the change it makes reaches the handler that tints
    // the icon.
    control.toggle->SetValue(Gui().options.*control.option ? 1 : 0);
}

void OptionsController::QualityChanged(float value) {
    PlayClick();
    Gui().SetQuality(ToInt(value));
    // The name is read back from the options rather than taken from `value`, so the label agrees
    // with what they hold after `SetQuality`.
    qualityText->SetText(EnumName(static_cast<GraphicsQuality>(Gui().options.quality)));
}

Routine OptionsController::Appear() {
    animator->AnimateIn();
    co_await RealSeconds(appearSeconds);
    SetButtonsInteractable(true);
    gamePaused->node().SetActive(Gameplay().IsInGame());
    exitChapter->node().SetActive(Gameplay().IsInGame());
}

void OptionsController::SetButtonsInteractable(bool interactable) const {
    for (const Ref<Button>& button : {doneButton, background, exitChapter}) button->SetInteractable(interactable);
}

void OptionsController::DoneButtonOnClick() {
    // Set before anything else, so that whatever the calls below set off already finds `IsClosing`
    // true.
    isClosing = true;
    SetButtonsInteractable(false);
    // Opened from the menu, the popup has paused nothing, and there is nothing to resume.
    if (GameplayManager::isGamePaused()) Gameplay().ResumeAfterPopup();
    Gui().OptionsUpdated();
    animator->AnimateOut();
}

void OptionsController::ExitChapterOnClick() {
    // The answer comes later, from another popup, so the handler checks that this one still
    // exists. If it does, it closes and resumes the game before the run is lost; if not, the run
    // is lost all the same.
    const auto exit = [self = Ref(this)] {
        if (self) self->DoneButtonOnClick();
        Gameplay().Lose(false, true);
    };
    Gui().ConfirmationPopUp({.title = RootManager::levelManager->isBossLevel() ? "Exit Boss" : "Exit Chapter",
                             .message = "Are you certain you wish to end the game and return to the main menu?",
                             .confirmText = "Exit",
                             .cancelText = "Cancel",
                             .confirmLook = ButtonAppearances::Red,
                             .cancelLook = ButtonAppearances::Gray,
                             .onConfirm = exit});
}

void OptionsController::PrivacyPolicyOnClick() const {
    Service<Publisher>().ShowPrivacySettings();
}
