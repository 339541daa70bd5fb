#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Node.h"
#include "game/enemies/ZombieAttackType.h"

class Enemy;
enum class WaveKind;
struct WavePlace;

/// Starts a wave, fills it with enemies, counts the kills and ends it. The `GameplayManager` adds one to each world.
/// The wave's number is the `LevelManager`'s. It has a source file for each heading below.
class WaveController : public Behaviour {
public:
    static constexpr int MAX_SPECIAL_ENEMY_AT_ONCE = 15;

    int spawnCount = 0;
    /// The wave ends with that many kills. Bosses and their minions raise it.
    int reqSpawnCount = 0;
    int killCount = 0;
    bool isWaveActive = false;
    /// A wave of elites.
    bool isParagonWave = false;

    // Taken at creation.
    int maxWave = 0;
    float enemyChapterHpMultiplier = 0;
    float enemyMaxProgressHpMultiplier = 0;
    /// Set when a wave starts. It grows from 1 to 1 more than `enemyMaxProgressHpMultiplier` through the chapter.
    float enemyProgressHpMultiplier = 0;

    // Waves

    void StartWave();
    void EndWave();
    void EnemyDead();
    /// A cheat: clears the wave and kills what is left of it.
    void ForceEndWave();

    static int CalculateEnemyCount(int chapter, int level);
    /// Of all waves of the current chapter.
    static int GetTotalEnemyCount();
    void AdjustNextEnemyCount();
    void AdjustCurrentWaveUI() const;

    // Spawning

    void KeepSpawning();
    void EndSpawning();
    // What a boss summons has to die too before the wave ends.
    void SpawnAdditionalEnemy(Vec3 spawnPos);
    /// At the level's boss spot, unless a position is given.
    void SpawnInGameBoss(std::string_view bossPrefabName, std::optional<Vec3> spawnPosition = std::nullopt);

    // Countdown

    /// Only shows texts, and only once in a world.
    void StartLastTenSecondsSequence(bool isFromBoss);
    void StopLastTen();

    // TODO: the infinite wave, with its timer, events and amounts. Nothing sets these fields yet.

    bool canShowAutoLoot = false;
    bool canShowPiggyBank = false;
    bool isBossEnemyPauseStarted = false;
    bool isWallsJustRepaired = false;
    bool isParagonForced = false;
    int forcedSuperParagonCount = 0;
    int lastSetWaveLeftSecond = -1;

    void StartInfiniteWave() {}
    int GetTotalInfiniteEnemyCount() const { return GetTotalEnemyCount(); }
    int GetEnemySpawnAmountForInfiniteWave() const { return GetEnemySpawnAmount(); }
    float GetInfiniteWavePassedSeconds() const { return 0; }

private:
    void OnCreate() override;

    WavePlace Place() const;
    static bool HasBosses();
    void AdjustEnemyProgressHpMultiplier();
    void ReleaseEnemies(WaveKind kind);
    void ExtendWave();
    Routine StartEndWaveFlow();

    Routine SpawnEnemiesIfNecessary();
    bool IsQuotaSpawned() const;
    void SpawnBatch();
    void SpawnZombie(Vec3 position);
    Enemy& CreateZombie(Vec3 position) const;
    int GetEnemySpawnAmount() const;
    ZombieAttackType GetAttackType() const;
    std::string_view GetNextEnemyPrefabName(ZombieAttackType attackType) const;
    bool CanSpawnSuperParagon() const;

    RoutineHandle spawning;
    int forcedBanditCount = 0;
    bool isLastEnemySpawnAlternated = false;
    bool isLastParagonSpawnAlternated = false;
    bool lastTenSecondsStarted = false;
    RoutineHandle lastTenCoroutine;
};
