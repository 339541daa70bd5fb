#include "bench/Levels.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bench/Timing.h"
#include "drive/HeadlessGame.h"
#include "engine/render/Roster.h"
#include "engine/render/island/Island.h"
#include "engine/render/island/LandMesh.h"
#include "engine/render/island/ShoreMap.h"
#include "game/base/ExpandController.h"
#include "game/base/InteractZoneController.h"
#include "game/base/turrets/TurretSpawner.h"
#include "game/core/RootManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"

namespace {

constexpr int bossLevelCount = 3;
/// After each build, so that the new level's objects start and the old one's are gone before the next.
constexpr int settleFrames = 2;

struct LevelChoice {
    int chapter = 1;
    std::optional<int> bossLevel;

    std::string Name() const {
        return bossLevel ? fmt::format("BossLevel{}", *bossLevel) : fmt::format("Chapter{}", chapter);
    }
};

std::vector<LevelChoice> AllLevels() {
    std::vector<LevelChoice> levels;
    for (int chapter = 1; chapter <= LevelManager::numChapters; ++chapter) levels.push_back({.chapter = chapter});
    for (int boss = 1; boss <= bossLevelCount; ++boss) levels.push_back({.bossLevel = boss});
    return levels;
}

/// All the ground, the best walls, every turret at its last level and every hire of the level that stands now.
ChapterProgress FullBase(int chapter) {
    const GameplayManager& run = Gameplay();
    ChapterProgress progress{.chapter = chapter, .baseLevel = InteractZoneController::MaxBaseUpgradeLevel()};
    for (const auto& zone : run.expandZones) progress.expandZones->push_back(zone->uid);
    for (const auto& spot : run.turretSpawners) progress.turretZones->push_back({spot->uid, Turret::MAX_LEVEL});
    for (const auto& zone : run.interactZones) {
        if (zone->IsSoldOnce()) progress.hireZones->push_back(zone->uid);
    }
    return progress;
}

/// As the game replaces the world: the old one goes and the new one is made. Its paths are scanned at once, where the
/// game waits a moment, and the land and shore that its first drawn frame makes are made here without drawing.
void Build(const LevelChoice& level, const ChapterProgress& progress) {
    LevelManager& levels = *RootManager::levelManager;
    levels.currentChapter = level.chapter;
    levels.bossLevel = level.bossLevel.value_or(-1);
    Gameplay().EndSession();
    Gameplay().SetupGame(level.chapter, progress, level.bossLevel);
    Gameplay().levelSettings->UpdatePathfindingGrid();

    const IslandDefinition& island = *Roster<Island>::All().back()->definition;
    BuildLandMesh(island);
    BuildShoreMap(island);
}

}  // namespace

Json RunLevelsBenchmark(int size) {
    HeadlessGame game;
    game.FinishLoading();
    game.RunSeconds(1);

    Json slowest = Json::object();
    std::vector<Sample> all;
    for (const LevelChoice& level : AllLevels()) {
        double worst = 0;
        for (int i = 0; i < size; ++i) {
            // The fresh build comes first: the full base is read from the level that it leaves standing.
            for (const bool isFullBase : {false, true}) {
                const ChapterProgress progress = isFullBase ? FullBase(level.chapter) : ChapterProgress{};
                all.push_back(Measure([&] { Build(level, progress); }));
                worst = std::max(worst, all.back().milliseconds);
                game.RunFrames(settleFrames);
            }
        }
        slowest[level.Name()] = Rounded(worst);
    }
    Json report = Summary(all);
    report["slowest"] = std::move(slowest);
    return report;
}
