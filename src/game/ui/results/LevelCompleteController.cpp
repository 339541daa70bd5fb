#include "game/ui/results/LevelCompleteController.h"

#include "engine/scene/Engine.h"
#include "game/combat/CharActor.h"
#include "game/combat/HPBarController.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/progress/TalentManager.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/core/services/AudioManager.h"
#include "game/core/services/HapticManager.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/waves/WaveController.h"
#include "game/shop/chest/UnopenedChests.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float coinsPerEnemy = 1.5f;
constexpr int firstLegendaryChapter = 3;
constexpr float leaveSeconds = 0.1f;

int CoinsForWinning(const LevelManager& levels) {
    int enemies = 0;
    for (int wave = 1; wave <= levels.currentMaxWaveCount(); ++wave) {
        enemies += WaveController::CalculateEnemyCount(levels.currentChapter - 1, wave);
    }
    return ToInt(enemies * coinsPerEnemy);
}

std::optional<ChestRewardQuality> ChestForWinning(int chapter, int difficulty) {
    switch (difficulty) {
        case 2: return ChestRewardQuality::Rare;
        case 3: return ChestRewardQuality::Epic;
        case 4: return chapter >= firstLegendaryChapter ? ChestRewardQuality::Legendary : ChestRewardQuality::Epic;
        default: return std::nullopt;
    }
}

float BossHpShare() {
    for (const Ref<CharActor>& actor : Gameplay().enemies) {
        if (actor && actor->enemy->isBoss && actor->hpBarController) return actor->hpBarController->UniformHp();
    }
    return 1;
}

/// A chapter's last wave, a boss level and the infinite wave end in a result rather than between waves, so what their
/// kills earned is saved here with the result itself, and its level-up waits for the menu. Only the infinite wave
/// keeps what a lost run earned.
void SaveTalentXpOfResult(bool isWin) {
    if (isWin || GameplayManager::isInfiniteWaveActive()) RootManager::talentManager->AddCollectedXp(true);
}

}  // namespace

void LevelCompleteController::ReportResult() {
    // Each report changes the level manager, so the rewards are worked out first.
    LevelManager& levels = *RootManager::levelManager;
    rewardCoinAmount = CoinsForWinning(levels);
    if (levels.isBossLevel() && IsWin()) {
        chestReward = levels.bossLevel == 1 ? ChestRewardQuality::Epic : ChestRewardQuality::Legendary;
        levels.OnBossSuccess();
    } else if (levels.isBossLevel()) {
        chestReward = ChestRewardQuality::Rare;
        levels.OnBossFail(BossHpShare());
    } else if (IsWin()) {
        chestReward = ChestForWinning(chapter, levels.currentDifficulty);
        levels.OnChapterSuccess();
    } else {
        levels.OnChapterFail();
    }
    // Kept with the result, which is saved by now, until its panel has paid.
    if (chestReward) UnopenedChests{.quality = *chestReward, .count = 1, .isShopChest = false}.Save();
    SaveTalentXpOfResult(IsWin());
}

void LevelCompleteController::RewardedButtonOnClick() {
    if (isContinueTapped) return;
    const auto onVideo = [this](bool isCompleted) {
        if (isCompleted) GrantCoins();
    };
    RootManager::adManager->ShowRewardedVideo(onVideo, coinsPlacement);
}

void LevelCompleteController::GrantCoins() {
    const int coins = IsWin() ? rewardCoinAmount : Gameplay().collectedCoins;
    RootManager::adManager->InGameChapterEndRvWatched();
    RootManager::currencyManager->AddCurrency(CurrencyType::Gold, coins, AnalyticsHelper::CurrencyTransactionType::RV);
    buttonRewarded->node().SetActive(false);
    CenterContinueButton();
    Gui().ShowObtainedPanel({{CurrencyType::Gold, coins}});
}

void LevelCompleteController::ContinueButtonOnClick() {
    if (!uiLoaded || std::exchange(isContinueTapped, true)) return;
    RootManager::hapticManager->Haptic(HapticPattern::LightImpact);
    RootManager::audioManager->PlaySfx("Button");

    RootManager::levelManager->OnChapterEnd(false);
    Gui().SetUIState(UIState::MainMenu);
    RootManager::talentManager->ShowHeldLevelUp();
    if (chestReward) Gui().OpenChest(*chestReward, false, 1, true);
    if (GameplayManager::isInfiniteWaveActive()) RootManager::adManager->IncrementWaveCompletionFsStatus(!IsWin());
    if (PlayerPreferences::Instance().playerData.chapterStatuses.size() == 1) Service<Publisher>().ShowRatingPrompt();
    Destroy(node(), leaveSeconds);
}
