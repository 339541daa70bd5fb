#include "game/combat/CharActor.h"
#include "game/combat/HPBarController.h"
#include "game/core/progress/TalentManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/waves/WaveController.h"
#include "game/shop/chest/UnopenedChests.h"

namespace {

constexpr float coinsPerEnemy = 1.5f;
constexpr int firstLegendaryChapter = 3;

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

float BossHpShare(const std::vector<Ref<CharActor>>& enemies) {
    for (const Ref<CharActor>& actor : enemies) {
        if (actor && actor->enemy->isBoss && actor->hpBarController) return actor->hpBarController->UniformHp();
    }
    return 1;
}

/// A chapter's last wave, a boss level and the infinite wave end in a result rather than between waves, so what their
/// kills earned is saved with the result itself, and its level-up waits for the menu. Only the infinite wave keeps
/// what a lost run earned.
void SaveTalentXpOfResult(bool isWin) {
    if (isWin || GameplayManager::isInfiniteWaveActive()) RootManager::talentManager->AddCollectedXp(true);
}

}  // namespace

const RunResult& GameplayManager::SettleResult(bool isWin) {
    if (runResult) return *runResult;
    // Each report changes the level manager, so what it earns is worked out first.
    LevelManager& levels = *RootManager::levelManager;
    RunResult& result =
        runResult.emplace(RunResult{.isWin = isWin,
                                    .chapter = levels.currentChapter,
                                    .stage = levels.currentLevel,
                                    .rewardCoinAmount = CoinsForWinning(levels),
                                    .resource = PlayerPreferences::Instance().chapterProgress.resource});
    if (levels.isBossLevel() && isWin) {
        result.chest = levels.bossLevel == 1 ? ChestRewardQuality::Epic : ChestRewardQuality::Legendary;
        levels.OnBossSuccess();
    } else if (levels.isBossLevel()) {
        result.chest = ChestRewardQuality::Rare;
        levels.OnBossFail(BossHpShare(enemies));
    } else if (isWin) {
        result.chest = ChestForWinning(result.chapter, levels.currentDifficulty);
        levels.OnChapterSuccess();
    } else {
        levels.OnChapterFail();
    }
    if (result.chest) UnopenedChests{.quality = *result.chest, .count = 1, .isShopChest = false}.Save();
    SaveTalentXpOfResult(isWin);
    return result;
}
