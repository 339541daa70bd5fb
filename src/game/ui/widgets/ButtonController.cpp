/*
 * Drives the look, click sound and locked state of a button. `defaultAppearance` is the colour it
 * returns to, so locking paints the button gray without changing that field and unlocking reads it
 * back. The secondary label starts hidden, and an owner has to show it after the first frame.
 */
#include "game/ui/widgets/ButtonController.h"

#include "engine/ui/graphics/Image.h"
#include "game/core/services/AudioManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/widgets/ClickPitch.h"

void ButtonController::OnFirstFrame() {
    // Its owner may have locked it already.
    if (node().Get<Button>().IsInteractable()) ChangeAppearance(defaultAppearance);
    SecondaryTextActive(false);
}

void ButtonController::SetOnClick(std::function<void()> action) const {
    Event<>& onClick = node().Get<Button>().onClick;
    // Clearing first keeps a single listener, so setting the action again does not make one click
    // act twice.
    onClick.Clear();
    onClick.Subscribe([this, action = std::move(action)] {
        // Read at the time of the click, so a later change of `defaultAppearance` changes the
        // pitch too. A locked look does not, as it leaves that field alone.
        const bool isLow = defaultAppearance == ButtonAppearances::Gray || defaultAppearance == ButtonAppearances::Red;
        RootManager::audioManager->PlaySfx("Button", isLow ? click_pitch::grayOrRed : click_pitch::plain);
        // An empty action is allowed and leaves just the sound.
        if (action) action();
    });
}

void ButtonController::SetSecondaryText(std::string_view text) const {
    if (secondaryText) secondaryText->SetText(text);
}

void ButtonController::SecondaryTextActive(bool active) const {
    if (secondaryText) secondaryText->node().SetActive(active);
}

void ButtonController::ChangeAppearance(ButtonAppearances appearance) const {
    node().Get<Image>().SetSprite(Gui().GetButtonSpriteFor(appearance));
}

void ButtonController::LockButton() const {
    constexpr float lockedTextAlpha = 0.5f;
    SecondaryTextActive(false);
    node().Get<Button>().SetInteractable(false);
    ChangeAppearance(ButtonAppearances::Gray);
    mainText->SetAlpha(lockedTextAlpha);
}

// Leaves the secondary label hidden, so an owner who wants it back must show it again.
void ButtonController::UnlockButton() const {
    node().Get<Button>().SetInteractable(true);
    ChangeAppearance(defaultAppearance);
    mainText->SetAlpha(1);
}
