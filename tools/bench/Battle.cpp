#include "bench/Battle.h"

#include <nlohmann/json.hpp>

#include "bench/Timing.h"
#include "drive/HeadlessGame.h"
#include "engine/nav/NavGrid.h"
#include "engine/prefs/Record.h"
#include "engine/render/Renderer.h"
#include "game/combat/PlayerParts.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/waves/WaveController.h"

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

/// The wave never ends and spawns nothing, so that the benchmark alone decides the crowd's size.
void StartEndlessWave() {
    WaveController& waves = *Gameplay().waveController;
    waves.StartWave();
    waves.spawnCount = waves.reqSpawnCount = endlessQuota;
    Gameplay().player->actor->hpBarController->SetMaxHp(unbreakableHp);
}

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
    game.Put(PlayerPreferences::CHAPTER_PROGRESS, ToJson(LateProgress()));
    game.FinishLoading();
    game.RunSeconds(2);
    StartEndlessWave();

    const auto playFrame = [&] {
        Reinforce(size);
        game.RunFrames(1);
    };
    for (int frame = 0; frame < warmUpFrames; ++frame) playFrame();

    double enemySum = 0;
    const std::int64_t allocationsBefore = heapAllocations;
    Json report = TimeSteps(0, timedFrames, [&] {
        playFrame();
        enemySum += static_cast<double>(Gameplay().enemies.size());
    });
    report["enemies"] = Rounded(enemySum / timedFrames);
    report["allocations"] = Rounded(static_cast<double>(heapAllocations - allocationsBefore) / timedFrames);

    // The first picture also draws the icons that it needs.
    game.Shot();
    game.Shot();
    report["draw_calls"] = Service<Renderer>().Stats().drawCalls;
    report["triangles"] = Service<Renderer>().Stats().triangles;
    return report;
}
