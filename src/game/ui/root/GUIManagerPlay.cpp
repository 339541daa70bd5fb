/*
 * Leads from the play button into a run, and starts the waves within it. A tap passes the energy
 * check, the offline check and the weapon check in that order, and `LaunchChapter` then takes the
 * energy and starts the game. The later steps run from callbacks, so they carry the two ignore
 * flags along by value.
 */
#include "engine/scene/Engine.h"
#include "game/combat/Player.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/services/AudioManager.h"
#include "game/run/CameraManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/waves/WaveController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/TopPanelController.h"
#include "publisher/Publisher.h"

namespace {

constexpr int energyCost = CurrencyManager::ENERGY_COST_PER_PLAY;
/// A weapon is weak when it cannot deal that much, times the chapter's multiplier, in that time.
constexpr float benchmarkHp = 60;
constexpr float benchmarkSeconds = 2;

/// The infinite wave starts with the run, save in the first game, whose player starts it with this button.
bool HasStartWaveButton() {
    return !GameplayManager::isInfiniteWaveActive() ||
           (RootManager::levelManager->isFirstGame && Gameplay().IsInGame());
}

bool IsWeaponWeak() {
    // With a multiplier of 1.5 the target is 60 * 1.5 = 90, so a weapon below 45 damage per second
    // is weak and one of exactly 45 is not.
    return benchmarkSeconds * Gameplay().player->WeaponDps() < benchmarkHp * Gameplay().EnemyChapterHpMultiplier();
}

}  // namespace

void GUIManager::OnChapterStartButtonClick(bool ignoreEnergy, bool ignoreStrengthCheck) {
    if (!Gameplay().player) return;
    if (!ignoreEnergy && !RootManager::currencyManager->CanAfford(CurrencyType::Energy, energyCost)) {
        OpenEnergyStatusPopUp();
        return;
    }
    Service<Publisher>().CheckOfflineBeforePlay([=, this] { CheckStrength(ignoreEnergy, ignoreStrengthCheck); });
}

void GUIManager::CheckStrength(bool ignoreEnergy, bool ignoreStrengthCheck) {
    // Checked again because this runs from a callback, and `IsWeaponWeak` reads the player.
    if (!Gameplay().player) return;
    if (ignoreStrengthCheck || !IsWeaponWeak()) return LaunchChapter(ignoreEnergy);
    // The cancel button is the one that goes on to the run; "OK" has no action here and leaves the
    // player in the menu.
    ConfirmationPopUp({.title = "Careful!",
                       .message = "Your weapon is weak for this chapter. We suggest you to play earlier levels and "
                                  "upgrade your weapon first.",
                       .confirmText = "OK",
                       .cancelText = "Let's try",
                       .onCancel = [=, this] { LaunchChapter(ignoreEnergy); }});
}

void GUIManager::LaunchChapter(bool ignoreEnergy) {
    // Energy is taken here and not at the tap, so turning back at the weapon warning costs
    // nothing. The first game is free.
    if (!ignoreEnergy && !RootManager::levelManager->isFirstGame) {
        RootManager::currencyManager->ConsumeCurrency(CurrencyType::Energy, energyCost);
    }
    SetUIState(UIState::InGame);
    RootManager::audioManager->PlayMusic("InGame");
    RootManager::cameraManager->SwitchCameraTo(CameraState::Default);
    Gameplay().StartGame();
}

void GUIManager::StartButton(bool visible) {
    const bool isShown =
        visible && !Gameplay().isWaveActive && !RootManager::levelManager->isBossLevel() && HasStartWaveButton();
    // The tutorial hint never outlasts the button it belongs to. Showing the button does not bring
    // the hint back; `StartButtonTutorial` does that.
    if (!isShown) startWaveButtonTutorial->SetActive(false);
    startWaveButton->SetActive(isShown);
}

void GUIManager::StartButtonTutorial(bool visible) {
    startWaveButtonTutorial->SetActive(visible && !Gameplay().isWaveActive);
}

void GUIManager::StartWaveButtonOnClick() {
    if (RootManager::levelManager->isBossLevel()) return;
    Service<Publisher>().CheckOfflineBeforePlay([this] {
        if (!GameplayManager::isInfiniteWaveActive()) return Gameplay().waveController->StartWave();
        topPanelController->ShowTimer(true);
        Gameplay().waveController->StartInfiniteWave();
    });
}
