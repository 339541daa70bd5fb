/*
 * Launches the game twice: the first launch reads the zones and turret spots of the loaded level
 * and writes a save that owns them, and the second plays from that save. The wave is then held
 * open while each frame tops up the hero's health and the crowd before the game advances. After an
 * untimed warm-up the frames are timed, with enemies and allocations summed alongside. Pictures
 * are drawn only at the end, for the drawing figures and the peak memory with drawing.
 */
#include "bench/Battle.h"

#include <nlohmann/json.hpp>

#include "bench/Timing.h"
#include "drive/Allocations.h"
#include "drive/HeadlessGame.h"
#include "engine/nav/NavGrid.h"
#include "engine/prefs/Record.h"
#include "engine/render/Renderer.h"
#include "game/base/ExpandController.h"
#include "game/base/InteractZoneController.h"
#include "game/base/turrets/TurretSpawner.h"
#include "game/combat/PlayerParts.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/waves/WaveController.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr int warmUpFrames = 1200;
constexpr int timedFrames = 1800;
constexpr int lateWave = 9;
constexpr int endlessQuota = 1'000'000;
constexpr float unbreakableHp = 9999;
constexpr float spawnDistance = 16;

ChapterProgress LateProgress() {
    using enum UpgradeType;
    return {.level = lateWave,
            .playerLevel = lateWave,
            .upgrades = NewSharedList<UpgradeType>(
                {Dmg, FireRate, ExtraBarrel, DiagonalBullets, FireBullet, ElectricBullet, Penetration, ThrowGrenade})};
}

/// Leaves the save with all ground bought, the best walls, every turret at its last level, and every hire made.
void BuyFullBase(HeadlessGame& game) {
    // The zones and spots below are taken from the running game, so the main scene must be up
    // before they are read.
    game.FinishLoading();
    game.RunSeconds(1);
    ChapterProgress progress = LateProgress();
    progress.baseLevel = InteractZoneController::MaxBaseUpgradeLevel();
    const GameplayManager& run = Gameplay();
    for (const auto& zone : run.expandZones) progress.expandZones->push_back(zone->uid);
    for (const auto& spot : run.turretSpawners) progress.turretZones->push_back({spot->uid, Turret::MAX_LEVEL});
    for (const auto& zone : run.interactZones) {
        if (zone->IsSoldOnce()) progress.hireZones->push_back(zone->uid);
    }
    PlayerPreferences::Instance().SavePets({Pet()});
    // Quitting saves, so the progress is put only afterwards, where that save can't overwrite it.
    game.Quit();
    game.Put(PlayerPreferences::CHAPTER_PROGRESS, ToJson(progress));
}

/// The wave never ends and spawns nothing, so that the benchmark alone decides the crowd's size.
void StartEndlessWave() {
    WaveController& waves = *Gameplay().waveController;
    waves.StartWave();
    waves.spawnCount = waves.reqSpawnCount = endlessQuota;
    Gameplay().player->actor->hpBarController->SetMaxHp(unbreakableHp);
}

// Makes up for the last frame's losses. The crowd is measured once and then counted locally, so
// the loop ends whether or not newcomers join the list at once. With 3 enemies and a `size` of 6,
// counts 3, 4 and 5 add a "ZombieEnemy1", a "ZombieEnemy7" and a "ZombieEnemy1". They appear near
// an arc around the origin, each moved to the closest grid node.
void Reinforce(int size) {
    GameplayManager& run = Gameplay();
    run.player->actor->hpBarController->currentHp = unbreakableHp;
    for (auto count = std::ssize(run.enemies); count < size; ++count) {
        const Vec3 place = run.grid->NearestNode(HeadingDirection(Rng().Range(-100.0f, 100.0f)) * spawnDistance);
        const Template& kind = run.enemyPrefabs[count % 2 ? "ZombieEnemy1" : "ZombieEnemy7"];
        Instantiate<Enemy>(kind, {run.world.Get(), place}).DoZombieSkinAdjustments();
    }
}

}  // namespace

Json RunBattleBenchmark(int size) {
    HeadlessGame game;
    BuyFullBase(game);
    game.FinishLoading();
    game.RunSeconds(1);
    if (!Gameplay().IsInGame()) Gui().OnChapterStartButtonClick(true, true);
    game.RunSeconds(2);
    StartEndlessWave();

    const auto playFrame = [&] {
        Reinforce(size);
        game.RunFrames(1);
    };
    for (int frame = 0; frame < warmUpFrames; ++frame) playFrame();

    double enemySum = 0;
    // Within the frames alone, and not in the summing up.
    std::int64_t allocations = 0;
    // No warm-ups are asked for here, since the step also adds to the two sums, which are divided
    // by the timed frames alone.
    Json report = TimeSteps(0, timedFrames, [&] {
        const std::int64_t before = AllocationsSoFar();
        playFrame();
        allocations += AllocationsSoFar() - before;
        // Counted after the frame, in which some may have died, so the mean can lie below `size`.
        enemySum += static_cast<double>(Gameplay().enemies.size());
    });
    report["enemies"] = Rounded(enemySum / timedFrames);
    report["allocations"] = Rounded(static_cast<double>(allocations) / timedFrames);

    // The first picture also draws the icons that it needs.
    game.Shot();
    // The drawing figures below are read after this second picture, so the icons drawn for the
    // first don't count.
    game.Shot();
    // Drawing adds the textures and targets, which a phone keeps in the same memory.
    report["simulation_rss_mb"] = report["peak_rss_mb"];
    report["peak_rss_mb"] = PeakMemoryMegabytes();
    report["draw_calls"] = Service<Renderer>().Stats().drawCalls;
    report["triangles"] = Service<Renderer>().Stats().triangles;
    return report;
}
