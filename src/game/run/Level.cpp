#include "game/run/Level.h"

#include "engine/nav/NavGrid.h"
#include "game/combat/PlayerParts.h"
#include "game/core/TolmoExtensions.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/TopPanelController.h"

namespace {

constexpr CallTag rescanTag = "path_grid_update";
constexpr float rescanDelay = 0.3f;

}  // namespace

void Level::OnCreate() {
    playerSpot = node().FindChild("PlayerPoint");
    const auto* marker = node().FindInChildren<BossSpawnPoint>();
    if (!marker) throw std::logic_error("the level has no BossSpawnPoint");
    bossSpot = marker->node();
}

void Level::OnFirstFrame() {
    RootManager::weatherManager->SetLevelMood({weather}, dayTime);
    SetPlayerSkin();
}

void Level::SetPlayerSkin() const {
    if (Gameplay().player) Gameplay().player->equipment->SetSkin(playerSkinType);
    RootManager::uiManager->SetPlayerDisplaySkin(playerSkinType);
}

void Level::LevelStarted() const {
    const LevelManager& levels = *RootManager::levelManager;
    if (!levels.isBossLevel()) return;
    GUIManager& ui = *RootManager::uiManager;
    const BossLevel& boss = ui.GetBossLevel(levels.bossLevel);
    ui.topPanelController->lastBossTimeLeftSeconds = -1;
    ui.BossUI(boss.bossName, boss.bossTitle);
    Gameplay().bossTimeLeft = GameplayManager::BOSS_TIME;
}

void Level::UpdatePathfindingGrid() {
    StopCall(rescanTag);
    CallAfter(*this, [] { Gameplay().grid->Scan(); }, rescanDelay, {.tag = rescanTag, .isTimeScaleDependent = false});
}
