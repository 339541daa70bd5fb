#include "game/run/GameplayManager.h"

#include "engine/nav/NavGrid.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/PoolController.h"
#include "game/run/LevelManager.h"

void GameplayManager::OnCreate() {
    RootManager::gameplayManager = this;
    LoadResources();
    grid = node().Find<NavGrid>();
    poolController = node().Add<PoolController>();
}

// TODO: the rest of the session, once the combatants, the waves and the interface exist.
void GameplayManager::OnFrame() {}
void GameplayManager::GainExp(float) {}
void GameplayManager::FloatTextOnPlayer(std::string_view, FloatTextStyle) {}
Routine LevelManager::StartUp() {
    co_return;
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
    return 1;
}

float GameplayManager::EnemyChapterHpMultiplier() const {
    return 1;
}

void GameplayManager::PauseGame(bool pause) {
    if (pause) {
        Time::SetScale(0);
    } else if (Time::Scale() < 1) {
        Time::SetScale(1);
    }
}

bool GameplayManager::isGamePaused() {
    return Time::Scale() == 0;
}

void GameplayManager::AlterTime(float amount, float duration) {
    Time::SetScale(amount);
    CallAfter(*this, [] { Time::SetScale(1); }, duration, {.isTimeScaleDependent = false});
}
