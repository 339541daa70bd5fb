/*
 * Switches the interface between the main menu, a run, the revive offer and the result of a level.
 * `SetUIState` is the entry point and sends each state to a method that shows or hides the run
 * buttons, top panel, joystick, header and footer as needed. The end of a level also settles the
 * run and copies its result to the result screen.
 */
#include <stdexcept>

#include "game/core/RemoteConfigsLoader.h"
#include "game/core/economy/SubscriptionsManager.h"
#include "game/core/progress/TalentManager.h"
#include "game/menus/FeatureManager.h"
#include "game/menus/FooterController.h"
#include "game/menus/HeaderController.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/TopPanelController.h"
#include "game/ui/results/LevelCompleteController.h"

void GUIManager::SetUIState(UIState uiState) {
    switch (uiState) {
        case UIState::MainMenu: return EnterMainMenu();
        case UIState::InGame: return EnterGame();
        case UIState::FailLevel: return EndLevelUI(false);
        case UIState::SuccessLevel: return EndLevelUI(true);
        case UIState::Revive:
            HideRunButtons();
            guiActiveState = UIState::Revive;
            Open(revivePrefab);
            return;
        // A state without a case of its own is refused with an exception and changes nothing.
        default: throw std::out_of_range("uiState");
    }
}

void GUIManager::UIStateOverride(UIState uiState, GameState gameState) {
    // Writes the two state fields alone: no panel opens or closes, unlike in `SetUIState`.
    Gameplay().gameState = gameState;
    guiActiveState = uiState;
}

void GUIManager::EnterMainMenu() {
    HideRunButtons();
    ShowTopPanel(false);
    joyStickUi->SetActive(false);
    header->MainMenu();
    ShowFooter(true);
    // Raised once the bars are laid out for the menu, so listeners may rely on that layout. The
    // feature check, collected XP and daily rewards come after them.
    OnMainMenu.Raise();
    RootManager::featureManager->CheckFeatures();
    if (GameplayManager::isInfiniteWaveActive()) RootManager::talentManager->AddCollectedXp();
    RootManager::subscriptionManager->AddDailyRewardsIfNecessary();
}

void GUIManager::EnterGame() {
    ShowTopPanel(true);
    joyStickUi->SetActive(true);
    header->InGame();
    ShowFooter(false);
    // The button is offered only when the config does not already have auto-loot active.
    AutoLootRvButtonEnabled(!RemoteConfigsLoader::GameFlowConfig().isAutoLootActive);
}

void GUIManager::EndLevelUI(bool isWin) {
    HideRunButtons();
    ShowTopPanel(false);
    // Set before the screen is opened, so the state tells win from loss even when no screen
    // results.
    guiActiveState = isWin ? UIState::SuccessLevel : UIState::FailLevel;
    // The result covers the run's last sight, and the menu after it opens where the next run starts.
    footer->ReturnToBattleTab();

    const Ref<Node> screen = Open(levelCompletePrefab);
    if (!screen) return;
    // The run is settled only once there is a screen to show it. The screen's fields are then
    // filled from that one result, so they agree with each other.
    const RunResult& result = Gameplay().SettleResult(isWin);
    auto& shown = screen->Get<LevelCompleteController>();
    shown.stage = result.stage;
    shown.chapter = result.chapter;
    shown.sessionEndResult = isWin ? EndScreenStageStatus::Win : EndScreenStageStatus::Lose;
    shown.chestReward = result.chest;
    shown.rewardCoinAmount = result.rewardCoinAmount;
}

void GUIManager::HideRunButtons() {
    StartButton(false);
    AutoLootRvButtonEnabled(false);
}

void GUIManager::ShowTopPanel(bool show) const {
    if (topPanelController) topPanelController->node().SetActive(show);
}

void GUIManager::ShowFooter(bool show) {
    // The flag is kept in step with the footer here, so show and hide it through this method.
    isFooterShown = show;
    show ? footer->Show() : footer->Hide();
}
