/*
 * Places crates and supply drops at random points around the middle of the path grid.
 * TrySpawnResourceCrate rations the crates by chance, a minimum gap and a total for each world,
 * while the two spawn methods can be called directly and know no limits.
 */
#include "engine/nav/NavGrid.h"
#include "game/core/TolmoExtensions.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/loot/SupplyDropController.h"
#include "game/run/props/ResourceCrateController.h"
#include "game/run/world/WorldController.h"

namespace {

struct CrateLimits {
    int inOneWorld;
    int shortestGap;
    int longestGap;
};

constexpr CrateLimits numberedWaveLimits{30, 40, 59};
constexpr CrateLimits infiniteWaveLimits{18, 30, 44};
constexpr float noCrateChance = 0.9f;
constexpr Vec3 supplyDropLift{0, 0.4f, 0};

/// Somewhere around the base. The grid must have nodes.
Vec3 RandomDropPoint() {
    const NavGrid& grid = *Gameplay().grid;
    const int middle = grid.layout.width / 2;
    // Subtracting turns the range round: with the middle at 20, a draw of -3 for the row below
    // gives 23 and one of 11 gives 9.
    const int column = middle - Rng().Range(-9, 10);
    const int row = middle - Rng().Range(-3, 12);
    return grid.NodePosition(column, row);
}

}  // namespace

void WorldController::TrySpawnResourceCrate() {
    const CrateLimits& limits = GameplayManager::isInfiniteWaveActive() ? infiniteWaveLimits : numberedWaveLimits;
    if (RootManager::levelManager->currentChapter == 1 || spawnedResourceCrateCount >= limits.inOneWorld) return;
    // Only one call in ten gets past the chance, and none during the gap after a crate.
    if (isJustSpawnedResourceCrate || Rng().Chance(noCrateChance)) return;

    isJustSpawnedResourceCrate = true;
    // In an infinite wave the gap is drawn from 30 to 44 seconds, and the flag holds until it is
    // over.
    const int gap = Rng().Range(limits.shortestGap, limits.longestGap);
    CallAfter(*this, [this] { isJustSpawnedResourceCrate = false; }, static_cast<float>(gap));
    ++spawnedResourceCrateCount;
    SpawnResourceCrate();
}

void WorldController::SpawnResourceCrate() {
    // RandomDropPoint needs a grid with nodes, so an empty one means no crate.
    if (!Gameplay().grid->HasNodes()) return;
    const Vec3 point = RandomDropPoint();
    Gameplay().Spawn("ResourceCrate", point).Get<ResourceCrateController>().Spawned(point);
}

void WorldController::SpawnSupplyDrop() {
    if (!Gameplay().grid->HasNodes()) return;
    const Vec3 point = RandomDropPoint() + supplyDropLift;
    Gameplay().Spawn("SupplyDrop", point).Get<SupplyDropController>().Fall(point);
}
