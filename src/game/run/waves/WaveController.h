#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Node.h"
#include "game/enemies/ZombieAttackType.h"
#include "game/run/waves/InfiniteWaveSettings.h"

class Enemy;
enum class WaveKind;
struct WavePlace;

/// Starts a wave, fills it with enemies, counts the kills and ends it. The `GameplayManager` adds one to each world.
/// The wave's number is the `LevelManager`'s. It has a source file for each heading below.
class WaveController : public Behaviour {
public:
    static constexpr int MAX_SPECIAL_ENEMY_AT_ONCE = 15;
    /// Seconds without new enemies after a boss of the infinite wave comes, unless it dies sooner.
    static constexpr float BOSS_ENEMY_PAUSE_DURATION = 30;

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
    /// At the level's place for a boss of the island that many chapters ahead, unless a position is given.
    void SpawnInGameBoss(std::string_view bossPrefabName, std::optional<Vec3> spawnPosition = std::nullopt,
                         int chaptersAhead = 0);

    // Countdown

    /// Only shows texts, and only once in a world.
    void StartLastTenSecondsSequence(bool isFromBoss);
    void StopLastTen();

    // Infinite wave: in that mode a chapter is one wave, which is won by outlasting its timer.

    InfiniteWaveSettings infiniteWaveSettings;
    /// Seconds left.
    float waveTimer = 0;
    /// The whole second that the timer shows.
    int lastSetWaveLeftSecond = -1;
    bool canShowAutoLoot = false;
    bool canShowPiggyBank = false;
    bool isWallsJustRepaired = false;
    // Nothing spawns while either is set.
    bool isBossEnemyPauseStarted = false;
    bool isBreakActive = false;
    bool isParagonForced = false;
    int forcedSuperParagonCount = 0;

    /// From the slice of time that the chapter's saved wave number stands for.
    void StartInfiniteWave();
    /// An estimate, on which the run's prices and experience are based.
    int GetTotalInfiniteEnemyCount() const;
    int GetEnemySpawnAmountForInfiniteWave() const;
    /// Whole seconds; the one that is running counts.
    float GetInfiniteWavePassedSeconds() const;

private:
    static constexpr float secondsBeforeEnemies = 1;
    static constexpr int banditsInWave = 6;

    void OnCreate() override;
    void OnFrame() override { HandleInfiniteWaveTimer(); }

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

    void AdjustInfiniteWaveSettings();
    float secondsPerWave() const;
    void HandleInfiniteWaveTimer();
    void OnNewSecond();
    void Perform(const InfiniteWaveEvent& event);
    void RevealOffers(int passedSeconds);
    void EndInfiniteWave();

    float nextLevelCompleteTimer = 0;
    RoutineHandle spawning;
    int forcedBanditCount = 0;
    bool isLastEnemySpawnAlternated = false;
    bool isLastParagonSpawnAlternated = false;
    bool lastTenSecondsStarted = false;
    RoutineHandle lastTenCoroutine;
};
