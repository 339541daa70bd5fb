/*
 * Sets up the run's central object and answers questions about income, enemy health and time.
 * OnCreate publishes it through RootManager, fills the template tables and adds the world and pool
 * controllers; the currency subscription follows on the first frame. Pause, resume and slow motion
 * share one global time scale, on which 0 counts as paused.
 */
#include "game/run/GameplayManager.h"

#include "engine/nav/NavGrid.h"
#include "game/combat/CharInteractor.h"
#include "game/combat/Player.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/services/PoolController.h"
#include "game/run/LevelManager.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/run/waves/WaveController.h"
#include "game/run/world/WorldController.h"
#include "game/ui/GUIManager.h"

void GameplayManager::OnCreate() {
    RootManager::gameplayManager = this;
    LoadResources();
    grid = node().Find<NavGrid>();
    worldController = node().Add<WorldController>();
    poolController = node().Add<PoolController>();
}

void GameplayManager::OnFirstFrame() {
    RootManager::currencyManager->OnCurrencyChange.Subscribe(*this, &GameplayManager::OnCurrencyChanged);
}

void GameplayManager::OnFrame() {
    UpdateEnergyStatus();
    if (IsInGame() && RootManager::levelManager->isBossLevel()) RunBossTimer();
}

void GameplayManager::LoadResources() {
    prefabs = {"template", PrefabData.Prefabs};
    vfxs = {"effect template", PrefabData.VFX};
    levelPrefabs = {"level", PrefabData.LevelPrefabs};
    enemyPrefabs = {"enemy", PrefabData.EnemyPrefabs};
    if (prefabs.Has("")) Log::Error("Missing prefabs key ");
    if (vfxs.Has("")) Log::Error("Missing vfx key ");
}

bool GameplayManager::isInfiniteWaveActive() {
    return RemoteConfigsLoader::GameFlowConfig().isInfiniteWaveActive;
}

float GameplayManager::IncomeMultiplier() const {
    // Without the upgrade screen the factor is a neutral 1, so callers can multiply without a
    // check.
    return upgradeUi ? upgradeUi->incomeMultiplier() : 1;
}

float GameplayManager::EnemyChapterHpMultiplier() const {
    return waveController ? waveController->enemyChapterHpMultiplier : 1;
}

void GameplayManager::PauseGame(bool pause) {
    if (pause) {
        // A bubble counts its life in game time: one that answered a tap before the pause would stand still over
        // whatever holds the game.
        if (RootManager::uiManager) Gui().DismissBubbles();
        Time::SetScale(0);
    } else if (Time::Scale() < 1) {
        // Reached from a pause and from slow motion alike, so unpausing also ends a slow motion
        // early. A scale of 1 or more is kept.
        Time::SetScale(1);
    }
}

bool GameplayManager::isGamePaused() {
    return Time::Scale() == 0;
}

bool GameplayManager::ResumeAfterPopup() const {
    const bool isPlayerFree = player && !player->interactor->IsAnyPopupActive();
    // Numbered waves resume in any case. The infinite wave stays paused while there is no player,
    // a popup is open or the camera is on a prompt.
    const bool isResumed = (isPlayerFree && !isCameraOnPrompt) || !isInfiniteWaveActive();
    if (isResumed) PauseGame(false);
    return isResumed;
}

void GameplayManager::AlterTime(float amount, float duration) {
    Time::SetScale(amount);
    // Counted in real time, since the altered clock would stretch the wait: 1.15 seconds at scale
    // 0.15 would last almost 7.7.
    CallAfter(*this, [] { Time::SetScale(1); }, duration, inRealTime);
}
