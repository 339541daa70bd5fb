#include "game/base/BaseRules.h"
#include "game/combat/CharInteractor.h"
#include "game/combat/Player.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/OptionsController.h"
#include "game/run/CameraManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/shop/chest/ChestPanelController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/lucky/LuckyDropController.h"
#include "game/ui/popups/RunOfferPopUp.h"

namespace {

constexpr int resourceForInfinitePrompts = 200;
constexpr float textLingerSeconds = 0.5f;
constexpr float textSize = 6.5f;
constexpr float glideBackSeconds = 0.65f;

bool IsDue(const TutorialObject& prompt) {
    if (!prompt.activateObject) return false;
    if (GameplayManager::isInfiniteWaveActive()) return CanPay(resourceForInfinitePrompts);
    const LevelManager& levels = *RootManager::levelManager;
    // A chapter resumed past the prompt's wave still shows what the prompt holds hidden.
    return levels.currentChapter == prompt.unlockAtLevel && levels.currentLevel >= prompt.unlockAtWave;
}

template <class Popup>
bool IsAnyHolding(const Node& ui) {
    return std::ranges::any_of(ui.FindAllInChildren<Popup>(),
                               [](const Ref<Popup>& popup) { return popup->HoldsTheFight(); });
}

/// Each of these can be open while the camera is away, and ends the pause itself when it closes. One whose closing has
/// already asked to resume has handed the resume to the look.
bool IsFightCovered() {
    const Node& ui = Gui().node();
    const OptionsController* options = ui.FindInChildren<OptionsController>();
    const bool isShopping = Gameplay().player && Gameplay().player->interactor->IsAnyPopupActive();
    return Gameplay().upgradeUi->isActive || (options && !options->IsClosing()) || isShopping ||
           IsAnyHolding<RunOfferPopUp>(ui) || IsAnyHolding<LuckyDropController>(ui) ||
           IsAnyHolding<ChestPanelController>(ui);
}

/// A player who fell while the camera was away is shown where he lies, by the camera of his fall: the revive, or the
/// run's end, takes it from there and decides whether a wave can be started.
void ReturnToPlayer() {
    GameplayManager& run = Gameplay();
    run.isCameraOnPrompt = false;
    if (GameplayManager::isInfiniteWaveActive() && !IsFightCovered()) GameplayManager::PauseGame(false);
    CameraManager& cameras = *RootManager::cameraManager;
    const bool hasFallen = run.gameState == GameState::DeadStage;
    cameras.BindAllCameras(run.player->node(), hasFallen ? cameras.currentCameraState : CameraState::Default);
    CallAfter(cameras, [&cameras] { cameras.SmoothCamera(false); }, glideBackSeconds);
    if (!hasFallen) Gui().StartButton(true);
}

/// Only a look holds the infinite wave, since only its end lets the fight go on: a prompt without one pauses nothing.
void LookAt(Node& focus, float seconds) {
    if (GameplayManager::isInfiniteWaveActive()) GameplayManager::PauseGame(true);
    Gameplay().isCameraOnPrompt = true;
    Gui().StartButton(false);
    RootManager::cameraManager->BindAllCameras(focus);
    RootManager::cameraManager->SmoothCamera(true);
    CallAfter(Gameplay().world, ReturnToPlayer, seconds, inRealTime);
}

void Show(const TutorialObject& prompt) {
    prompt.activateObject->SetActive(true);
    PlayerPreferences::Instance().InGameTutorialSeen();
    const Vec3 place = prompt.focusObject->Position();
    if (!prompt.floatingTextOnUnlock.empty()) {
        Gameplay().FloatText(place, prompt.floatingTextOnUnlock,
                             {.duration = prompt.duration + textLingerSeconds, .fontSize = textSize});
    }
    if (prompt.shouldCameraFocus) LookAt(*prompt.focusObject, prompt.duration);
    if (prompt.shouldShowFinger) {
        Node& finger = Gameplay().Spawn("TutorialFinger", place);
        CallAfter(finger, [&finger] { Destroy(finger); }, prompt.duration, inRealTime);
    }
}

}  // namespace

void GameplayManager::CheckTutorial() {
    if (tutorialObjects.empty()) return;
    if (isInfiniteWaveActive() && PlayerPreferences::Instance().IsAnyInGameTutorialSeen()) return;
    for (const TutorialObject& prompt : std::exchange(tutorialObjects, {})) {
        if (IsDue(prompt)) {
            Show(prompt);
        } else {
            tutorialObjects.push_back(prompt);
        }
    }
}
