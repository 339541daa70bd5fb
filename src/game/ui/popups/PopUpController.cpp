/*
 * Puts the game into its level menu state while an offer is open and restores the earlier states
 * on closing. UpdatePopUp may be called again to replace the offer in place: texts and click
 * handlers change, but the entry animation plays once. Accepting leaves the popup open; declining
 * closes it.
 */
#include "game/ui/popups/PopUpController.h"

#include "engine/tween/Tween.h"
#include "game/core/services/AudioManager.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/widgets/ClickPitch.h"
#include "game/ui/widgets/CoinPositioner.h"

namespace {

constexpr float entryScale = 0.75f;
constexpr float entrySeconds = 0.25f;
constexpr float infoSwell = 1.1f;
constexpr float infoSwellSeconds = 0.15f;
constexpr float flashSeconds = 0.25f;

}  // namespace

void PopUpController::OnFirstFrame() {
    RootManager::audioManager->PlaySfx("Button", click_pitch::offer);
    defaultBgColor = panel->GetColor();
    // Both states must be read before the override below replaces them.
    previousUiState = Gui().guiActiveState;
    previousGameState = Gameplay().gameState;
    Gui().UIStateOverride(UIState::LevelMenu, GameState::LevelMenu);
}

void PopUpController::UpdatePopUp(const Offer& offer) {
    upperTitle->SetText(offer.upperTitle);
    header->SetText(offer.header);
    infoText->SetText(offer.infoText);
    priceText->SetText(std::to_string(offer.price));
    positiveButtonText->SetText(offer.positiveButtonText);
    negativeButtonText->SetText(offer.negativeButtonText);
    myCoinIcon->UpdatePos();

    // Without this, a click after an update would run the earlier offer's action as well.
    positiveButton->onClick.Clear();
    // The sound and action are copied, since the offer is only borrowed for this call.
    positiveButton->onClick.Subscribe(*this, [this, sound = offer.positiveButtonSound, action = offer.onPositive] {
        Celebrate();
        RootManager::audioManager->PlaySfx(sound);
        if (action) action();
    });
    negativeButton->onClick.Clear();
    negativeButton->onClick.Subscribe(*this, [this, action = offer.onNegative] {
        if (action) action();
        ClosePopUp();
    });

    if (!std::exchange(isOpen, true)) tween::Scale(panel->node(), 1, entrySeconds).From(entryScale);
}

void PopUpController::Celebrate() const {
    tween::Scale(infoText->node(), infoSwell, infoSwellSeconds).From(1).Loops(2, Loop::Yoyo);
    // Two yoyo loops go to green and back, 0.5 s in all. Starting from the stored colour keeps a
    // quick second tap from settling on a half-green panel.
    tween::Tint(panel, colors::green, flashSeconds).From(defaultBgColor).Loops(2, Loop::Yoyo);
}

void PopUpController::ClosePopUp() {
    RootManager::audioManager->PlaySfx("Button", click_pitch::offer);
    // The earlier states are stored in the first frame; before that the fields hold only their
    // main menu defaults, which must not be applied.
    if (HasHadFirstFrame()) Gui().UIStateOverride(previousUiState, previousGameState);
    Destroy(node());
}
