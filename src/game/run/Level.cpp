/*
 * Finds a level's fixed points and applies what the level dictates to a run. Creation resolves the
 * player's and the boss's spot, which later calls read; the first frame puts the level's skin on
 * the player, and a started boss level gets its banner and a full timer. Path scans go through one
 * tagged delayed call, and the price sum walks the zones and turret spots of the current run.
 */
#include "game/run/Level.h"

#include "engine/nav/NavGrid.h"
#include "game/base/ExpandController.h"
#include "game/base/InteractZoneController.h"
#include "game/base/turrets/TurretSpawner.h"
#include "game/combat/PlayerParts.h"
#include "game/core/TolmoExtensions.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/TopPanelController.h"

namespace {

constexpr CallTag rescanTag = "path_grid_update";
constexpr float rescanDelay = 0.3f;

int FullPriceOf(const InteractZoneController& zone) {
    if (zone.zoneType != InteractZoneType::UpgradeBase) return zone.Price();
    // A base upgrade is priced per step from the level it starts at, so the top level itself has
    // no price: with a maximum of 4 this adds the prices for 1, 2 and 3.
    int total = 0;
    for (int level = 1; level < zone.MaxBaseUpgradeLevel(); ++level) total += zone.PriceForUpgradeBase(level);
    return total;
}

}  // namespace

void Level::OnCreate() {
    playerSpot = node().FindChild("PlayerPoint");
    const auto* marker = node().FindInChildren<BossSpawnPoint>();
    if (!marker) throw std::logic_error("the level has no BossSpawnPoint");
    bossSpot = marker->node();
}

Level::BossPlace Level::BossPlaceFor(int chaptersAhead) const {
    if (chaptersAhead > 0 && nextBossPlace) return *nextBossPlace;
    return {bossSpot->Position(), bossSize};
}

void Level::OnFirstFrame() {
    SetPlayerSkin();
}

void Level::SetPlayerSkin() const {
    // The player may not exist yet, but the display in the UI gets the skin either way.
    if (Gameplay().player) Gameplay().player->equipment->SetSkin(playerSkinType);
    RootManager::uiManager->SetPlayerDisplaySkin(playerSkinType);
}

std::string_view Level::DressOf(std::string_view walker) const {
    const auto model = dress.find(walker);
    return model == dress.end() ? walker : std::string_view(model->second);
}

void Level::LevelStarted() const {
    HandleBossLevel();
}

void Level::HandleBossLevel() {
    const LevelManager& levels = *RootManager::levelManager;
    if (!levels.isBossLevel()) return;
    GUIManager& ui = *RootManager::uiManager;
    const BossLevel& boss = ui.GetBossLevel(levels.bossLevel);
    ui.topPanelController->lastBossTimeLeftSeconds = -1;
    ui.BossUI(boss.bossName, boss.bossTitle);
    Gameplay().bossTimeLeft = GameplayManager::BOSS_TIME;
}

void Level::UpdatePathfindingGrid() {
    // Dropping the waiting call restarts the delay: requests at 0 s and 0.2 s give one scan at 0.5
    // s.
    StopCall(rescanTag);
    CallAfter(*this, [] { Gameplay().grid->Scan(); }, rescanDelay, {.tag = rescanTag, .isTimeScaleDependent = false});
}

int Level::CalculateTotalRequiredChapterResourceForFullBase() {
    const GameplayManager& run = Gameplay();
    int total = 0;
    for (const Ref<ExpandController>& zone : run.expandZones) total += zone->zoneUnlockCost;
    for (const Ref<InteractZoneController>& zone : run.interactZones) total += FullPriceOf(*zone);
    for (const Ref<TurretSpawner>& spot : run.turretSpawners) {
        for (int level = 1; level <= Turret::MAX_LEVEL; ++level) total += spot->PriceFor(level);
    }
    return total;
}
