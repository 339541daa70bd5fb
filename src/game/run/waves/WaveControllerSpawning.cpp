/*
 * Brings enemies into the world at a steady tick, for numbered and infinite waves alike.
 * KeepSpawning starts a routine that calls SpawnBatch while there is room, and each batch spends
 * the bandits on order before it turns to zombies. CreateZombie settles attack and template, after
 * which SpawnZombie may raise the result to an elite or super elite. The forced counts and flags
 * are how timed events steer this loop, and spawnCount against reqSpawnCount is what ends a
 * numbered wave's spawning.
 */
#include "engine/nav/NavGrid.h"
#include "game/combat/CharActor.h"
#include "game/enemies/MeleeEnemy.h"
#include "game/enemies/RangedEnemy.h"
#include "game/enemies/bosses/Boss.h"
#include "game/run/GameplayManager.h"
#include "game/run/Level.h"
#include "game/run/LevelManager.h"
#include "game/run/waves/WaveController.h"
#include "game/run/waves/WaveRules.h"
#include "game/ui/GUIManager.h"

namespace {

// In nodes of the path grid.
constexpr int edgeMargin = 3;
constexpr int nearestRow = 8;

constexpr int rangedBanditsInWave = 4;
/// Which of a wave's spawns is its super elite.
constexpr int superParagonSpawn = 20;
constexpr std::array superParagonAttacks{ZombieAttackType::Jump, ZombieAttackType::Rush, ZombieAttackType::Ranged};

/// On the left, far or right edge; never behind the player's start.
Vec3 GetEnemySpawnPosition() {
    const NavGrid& grid = *Gameplay().grid;
    const int lastColumn = grid.layout.width - edgeMargin;
    const int lastRow = grid.layout.depth - edgeMargin;
    const auto between = [](int from, int to) {
        return ToInt(Rng().Range(static_cast<float>(from), static_cast<float>(to)));
    };
    switch (Rng().Range(0, 2)) {
        case 0: return grid.NodePosition(edgeMargin, between(nearestRow, lastRow));
        case 1: return grid.NodePosition(between(edgeMargin, lastColumn), lastRow);
        default: return grid.NodePosition(lastColumn, between(nearestRow, lastRow));
    }
}

// The index counts down, so the melee bandits come first: of six, indexes 5 and 4 are melee and 3
// to 0 are ranged.
void SpawnBandit(int banditIndex) {
    const bool isRanged = banditIndex < rangedBanditsInWave;
    Node& bandit = Gameplay().Spawn(isRanged ? "RangedEnemy" : "MeleeEnemy", GetEnemySpawnPosition());
    if (RootManager::levelManager->currentChapter > 1) bandit.Get<Enemy>().isParagon = true;
    if (isRanged) {
        bandit.Get<RangedEnemy>().startingWeapon = Gui().GetRandomWeaponTypeExcept(WeaponFamilyType::Melee);
    } else {
        bandit.Get<MeleeEnemy>().startingWeapon = Gui().GetRandomWeaponType(WeaponFamilyType::Melee);
    }
}

bool HasSpecialAttack(const Ref<CharActor>& actor) {
    return actor && actor->enemy->attackType != ZombieAttackType::None;
}

}  // namespace

void WaveController::KeepSpawning() {
    // Stops a routine that is still running, as two at once would double the pace.
    EndSpawning();
    spawning = Start(SpawnEnemiesIfNecessary());
}

void WaveController::EndSpawning() {
    spawning.Stop();
}

Routine WaveController::SpawnEnemiesIfNecessary() {
    // When one of these conditions fails the routine ends for good rather than pausing; only
    // another KeepSpawning brings it back.
    while (Gameplay().IsInGame() && !RootManager::levelManager->isBossLevel() && !IsQuotaSpawned()) {
        // The limit is checked once a tick and not for each enemy, so with room for one a batch of
        // three still comes whole.
        if (std::ssize(Gameplay().enemies) < RemoteConfigsLoader::BalanceConfig().MaxEnemyCountAtOnce) SpawnBatch();
        // The spawn speed is in ticks a second: 2 waits half a second. It is read anew each time,
        // so a changed value counts from the next wait.
        co_await Seconds(1 / RemoteConfigsLoader::GamePaceConfig().waveSpawnSpeed);
    }
}

bool WaveController::IsQuotaSpawned() const {
    return spawnCount >= reqSpawnCount && !GameplayManager::isInfiniteWaveActive();
}

void WaveController::SpawnBatch() {
    // Turned on every batch, even one that spawns nothing, but not on ticks skipped because the
    // world is full.
    isLastEnemySpawnAlternated = !isLastEnemySpawnAlternated;
    if (!Gameplay().grid->HasNodes()) return;

    const int amount =
        GameplayManager::isInfiniteWaveActive() ? GetEnemySpawnAmountForInfiniteWave() : GetEnemySpawnAmount();
    // Asking for the quota within the batch keeps it exact: with 9 of 10 spawned, a batch of three
    // stops after one.
    for (int i = 0; i < amount && !IsQuotaSpawned(); ++i) {
        // Raised before the spawn, so the first enemy is number 1 and superParagonSpawn means the
        // twentieth, with bandits counted too.
        ++spawnCount;
        if (forcedBanditCount > 0) {
            SpawnBandit(--forcedBanditCount);
        } else {
            SpawnZombie(GetEnemySpawnPosition());
        }
    }
}

void WaveController::SpawnZombie(Vec3 position) {
    Enemy& zombie = CreateZombie(position);
    if ((CanSpawnSuperParagon() && spawnCount == superParagonSpawn) || forcedSuperParagonCount > 0) {
        // Replaces the attack drawn in CreateZombie; the template chosen for that earlier attack
        // stays.
        zombie.attackType = Rng().Pick(superParagonAttacks);
        zombie.isSuperParagon = zombie.isParagon = true;
        if (forcedSuperParagonCount > 0) --forcedSuperParagonCount;
    } else if (isParagonWave || isParagonForced) {
        zombie.isParagon = true;
    }
    // Comes last, when the attack and the elite flags are final.
    zombie.DoZombieSkinAdjustments();
}

Enemy& WaveController::CreateZombie(Vec3 position) const {
    // Has to be drawn first, since the name of the template depends on it.
    const ZombieAttackType attackType = GetAttackType();
    const Template& source = Gameplay().enemyPrefabs[GetNextEnemyPrefabName(attackType)];
    auto& zombie = Instantiate<Enemy>(source, {.parent = &node(), .position = position, .rotation = Euler({})});
    zombie.attackType = attackType;
    return zombie;
}

// Goes round SpawnZombie, so an extra enemy uses up none of the super elites on order.
void WaveController::SpawnAdditionalEnemy(Vec3 spawnPos) {
    ExtendWave();
    CreateZombie(spawnPos).DoZombieSkinAdjustments();
}

void WaveController::SpawnInGameBoss(std::string_view bossPrefabName, std::optional<Vec3> spawnPosition,
                                     int chaptersAhead) {
    if (!HasBosses()) return;
    const Level::BossPlace place = Gameplay().levelSettings->BossPlaceFor(chaptersAhead);
    Node& boss = Gameplay().Spawn(bossPrefabName, spawnPosition ? *spawnPosition : place.spot);
    // Only a boss at its default place is fitted to the size given there; one with a position of
    // its own, or a template without a Boss, keeps its size.
    if (Boss* drawn = boss.Find<Boss>(); drawn && !spawnPosition) drawn->Resize(place.size);
    ExtendWave();
}

int WaveController::GetEnemySpawnAmount() const {
    return Place().SpawnAmount(isLastEnemySpawnAlternated);
}

ZombieAttackType WaveController::GetAttackType() const {
    // Counts the special zombies in the world now, so a new one can come as soon as another has
    // gone.
    if (std::ranges::count_if(Gameplay().enemies, HasSpecialAttack) >= MAX_SPECIAL_ENEMY_AT_ONCE)
        return ZombieAttackType::None;
    const auto candidates =
        Place().SpecialAttacks(RemoteConfigsLoader::EnemyConfigs(), LevelManager::GetMaxPlayableChapter());
    // With no candidates the chance is 0, which keeps Pick from an empty list.
    return Rng().Chance(SpecialAttackChance(candidates.size())) ? Rng().Pick(candidates) : ZombieAttackType::None;
}

std::string_view WaveController::GetNextEnemyPrefabName(ZombieAttackType attackType) const {
    // A special attack goes before elite status: even in an elite wave such a zombie gets the
    // template of its attack.
    if (attackType != ZombieAttackType::None) return SpecialZombieName(attackType);
    if (isParagonWave || isParagonForced) return Place().EliteName(isLastParagonSpawnAlternated);
    return Place().ZombieName();
}

/// Only the first chapter has one, as a foretaste in the wave before its boss.
bool WaveController::CanSpawnSuperParagon() const {
    return !GameplayManager::isInfiniteWaveActive() && Place().chapter == 1 &&
           Place().wave == LevelManager::tutorialWaveCount - 1;
}
