/*
 * Handles the two ways on from the results: a video for extra gold, which keeps the screen open,
 * and the continue button, which ends the chapter and returns to the main menu. Once continue is
 * accepted, neither button responds again.
 */
#include "game/ui/results/LevelCompleteController.h"

#include "engine/scene/Engine.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/progress/TalentManager.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/core/services/AudioManager.h"
#include "game/core/services/HapticManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float leaveSeconds = 0.1f;

}  // namespace

void LevelCompleteController::RewardedButtonOnClick() {
    if (isContinueTapped) return;
    const auto onVideo = [this](bool isCompleted) {
        if (isCompleted) GrantCoins();
    };
    RootManager::adManager->ShowRewardedVideo(onVideo, coinsPlacement);
}

void LevelCompleteController::GrantCoins() {
    // A win pays the reward amount held here, a loss the coins collected in the run.
    const int coins = IsWin() ? rewardCoinAmount : Gameplay().collectedCoins;
    RootManager::adManager->InGameChapterEndRvWatched();
    RootManager::currencyManager->AddCurrency(CurrencyType::Gold, coins, AnalyticsHelper::CurrencyTransactionType::RV);
    // Hidden only after a grant, so an unfinished video leaves the offer open for another try.
    buttonRewarded->node().SetActive(false);
    CenterContinueButton();
    Gui().ShowObtainedPanel({{CurrencyType::Gold, coins}});
}

void LevelCompleteController::ContinueButtonOnClick() {
    // The load check comes first, so a tap that is too early does not use up the single accepted
    // one.
    if (!uiLoaded || std::exchange(isContinueTapped, true)) return;
    RootManager::hapticManager->Haptic(HapticPattern::LightImpact);
    RootManager::audioManager->PlaySfx("Button");

    RootManager::levelManager->OnChapterEnd(false);
    Gui().SetUIState(UIState::MainMenu);
    // The infinite wave's level-up belongs to the return to the menu, which it follows by its delay, chest or not.
    RootManager::talentManager->ShowHeldLevelUp(!GameplayManager::isInfiniteWaveActive());
    if (chestReward) Gui().OpenChest(*chestReward, false, 1, true);
    // Passes true for a loss and false for a win.
    if (GameplayManager::isInfiniteWaveActive()) RootManager::adManager->IncrementWaveCompletionFsStatus(!IsWin());
    if (PlayerPreferences::Instance().playerData.chapterStatuses.size() == 1) Service<Publisher>().ShowRatingPrompt();
    // The screen lingers for 0.1 s, during which the flag set above turns away further taps.
    Destroy(node(), leaveSeconds);
}
