#include "game/combat/Player.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/run/waves/WaveController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/TopPanelController.h"

namespace {

constexpr int numberedWavesMaxLevel = 30;
constexpr int firstChapterLevels = 13;
constexpr int laterChapterLevels = 21;

constexpr float firstLevelsExp = 99;
constexpr float expSurplus = 1.5f;
constexpr int steepLastLevels = 4;

constexpr float levelUpEffectSeconds = 5;
constexpr float upgradeMenuDelay = 1.5f;

float ExpForLevel(int level, int maxLevel, float usual) {
    if (level <= 2) return firstLevelsExp;
    if (level == 3) return usual * 0.3f;
    if (level == 4) return usual * 0.5f;
    const bool isSteep = RootManager::levelManager->currentChapter >= 2 && level > maxLevel - steepLastLevels;
    return isSteep ? usual * 1.5f : usual;
}

}  // namespace

int GameplayManager::maxPlayerLevel() const {
    if (!isInfiniteWaveActive()) return numberedWavesMaxLevel;
    const int levels = RootManager::levelManager->currentChapter == 1 ? firstChapterLevels : laterChapterLevels;
    return ToInt(RemoteConfigsLoader::GameFlowConfig().upgradeCountMultiplier * levels);
}

void GameplayManager::GainExp(float amount) {
    if (playerLevel >= maxPlayerLevel() || upgradeUi->isActive) return;
    curExp += amount * upgradeUi->incomeMultiplier();
    if (curExp >= nextExp) {
        curExp -= nextExp;
        LevelUp();
    } else {
        RootManager::uiManager->topPanelController->powerLevelBarSlider->SetValue(curExp);
    }
}

void GameplayManager::HandleNextLevelExp() {
    if (RootManager::levelManager->isBossLevel()) return;
    const float allResources =
        static_cast<float>(waveController->GetTotalInfiniteEnemyCount()) * CurrencyManager::CHAPTER_RES_PER_UNIT;
    nextExp = ExpForLevel(playerLevel, maxPlayerLevel(), allResources * expSurplus / maxPlayerLevel());

    TopPanelController& panel = *RootManager::uiManager->topPanelController;
    panel.powerLevelBarSlider->SetRange(0, nextExp);
    panel.powerLevelBarSlider->SetValue(curExp);
    panel.powerLevel->SetText(fmt::format("Lv. {}", playerLevel));
}

void GameplayManager::LevelUp(bool showVfx) {
    if (!IsInGame() || playerLevel > maxPlayerLevel() || RootManager::levelManager->isBossLevel()) return;
    ++playerLevel;
    ++upgradesEarned;
    upgradeUi->isBonusRvBlocked = false;
    if (isInfiniteWaveActive()) HandleNextLevelExp();
    if (showVfx) {
        Destroy(Spawn("LevelUpEffectNew", player->node().Position()), levelUpEffectSeconds);
        FloatTextOnPlayer("Level UP!", {.fontSize = 6});
    }
    ShowUpgradeMenuIfNecessary();
}

void GameplayManager::ShowUpgradeMenuIfNecessary() {
    const LevelManager& levels = *RootManager::levelManager;
    // Once the last wave is fought: before it starts, a run resumed there may still owe the last but one's pick. The
    // timed chapter's counter stops at the last wave long before its time is up, and a clear field there ends nothing.
    const bool isLastWaveCleared = !isInfiniteWaveActive() && levels.currentLevel == levels.currentMaxWaveCount() &&
                                   isWaveActive && enemies.empty();
    if (upgradesEarned <= 0 || isLastWaveCleared) return;
    ++upgradeMenusDue;
    CallAfter(*this, [this] { OpenOwedUpgradeChoice(); }, upgradeMenuDelay);
}

/// A choice that falls due while the player lies dead waits for his revive, and the end of the wave that owed it waits
/// in turn: the next level-up would offer it only a wave later, and the last wave, which has none, never.
void GameplayManager::OpenOwedUpgradeChoice() {
    if (upgradesEarned > 0 && gameState == GameState::DeadStage) {
        CallAfter(*this, [this] { OpenOwedUpgradeChoice(); }, upgradeMenuDelay);
        return;
    }
    --upgradeMenusDue;
    if (upgradesEarned > 0 && IsInGame()) upgradeUi->OpenUpgradesUi();
}

bool GameplayManager::IsUpgradeChoiceAhead() const {
    return upgradeUi->isActive || upgradeMenusDue > 0;
}

void GameplayManager::UpgradeSelected(bool isBonusPick) {
    RootManager::uiManager->Pulse(colors::green);
    if (!isBonusPick) --upgradesEarned;
    RootManager::levelManager->UpdateCurrentProgress();
    ShowUpgradeMenuIfNecessary();
}
