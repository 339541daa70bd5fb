#include "game/base/WallController.h"
#include "game/combat/PlayerParts.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/run/waves/WaveController.h"
#include "game/ui/GUIManager.h"

int GameplayManager::SavedWave() const {
    const LevelManager& levels = *RootManager::levelManager;
    // A wave that is cleared, but whose end is still to come, has already given its level-up, which a snapshot keeps:
    // a run that goes on from it must not play that wave again for another.
    const bool isClearedBeforeItsEnd = !isInfiniteWaveActive() && isWaveActive && !waveController->isWaveActive;
    return isClearedBeforeItsEnd ? std::min(levels.currentLevel + 1, levels.currentMaxWaveCount())
                                 : levels.currentLevel;
}

ChapterProgress GameplayManager::CalculateCurrentProgress() const {
    const ChapterProgress& saved = PlayerPreferences::Instance().chapterProgress;
    const HPBarController& bar = *player->actor->hpBarController;
    ChapterProgress progress{
        .chapter = RootManager::levelManager->currentChapter,
        .level = SavedWave(),
        .playerLevel = playerLevel,
        .hp = ToInt(bar.currentHp),
        .armor = ToInt(bar.currentArmorHp),
        .resource = saved.resource,
        .baseLevel = wallLevel,
        .availableRerollCount = saved.availableRerollCount,
        .collectedGold = collectedCoins,
        .collectedPremium = collectedPremiumCoins,
        .collectedWeaponEssence = collectedWeaponEssence,
        .upgrades = NewSharedList(upgradeUi->collectedUpgrades),
        .items = collectedItems,
        .upgradesOwed = std::max(0, upgradesEarned),
        .maxHp = bar.WholeMaxHp(),
        .owedHp = RoundToInt(bar.OwedHp()),
    };
    SaveBase(progress);
    return progress;
}

void GameplayManager::UpdateGameFromProgress(const ChapterProgress& progress) {
    if (RootManager::levelManager->isBossLevel()) return;
    curExp = 0;
    playerLevel = progress.playerLevel;
    collectedItems = progress.items;
    collectedCoins = progress.collectedGold;
    collectedPremiumCoins = progress.collectedPremium;
    collectedWeaponEssence = progress.collectedWeaponEssence;
    // Offered again when the run goes on: a level-up whose pick was still to come may have been saved meanwhile.
    upgradesEarned = progress.upgradesOwed;
    RootManager::uiManager->UpdateHeader();

    for (UpgradeType upgrade : std::vector(*progress.upgrades)) {
        if (IsEnumMember(upgrade)) upgradeUi->UpgradeLevelUp(upgrade);
    }

    HPBarController& bar = *player->actor->hpBarController;
    const bool startsAtFullHp = progress.hp == ChapterProgress::fullHp || progress.level < 2;
    if (startsAtFullHp) {
        bar.currentHp = bar.maxHp;
    } else if (progress.maxHp != ChapterProgress::maxHpNotKept) {
        bar.RestoreHp(static_cast<float>(progress.hp), static_cast<float>(progress.owedHp),
                      static_cast<float>(progress.maxHp));
    } else {
        // An older save, or a damaged one, must not give more than the maximum, nor leave the soldier without any.
        bar.currentHp = std::clamp(static_cast<float>(progress.hp), 1.0f, std::max(1.0f, bar.maxHp));
    }
    bar.currentArmorHp = static_cast<float>(progress.armor);
    bar.UpdateHPBar();

    // A damaged save may hold a level that no wall has.
    wallLevel = std::clamp(progress.baseLevel, 1, WallController::MAX_LEVEL);
    RestoreBase(progress);
    waveController->AdjustCurrentWaveUI();
}
