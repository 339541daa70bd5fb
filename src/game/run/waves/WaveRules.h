#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/core/RemoteConfigsLoader.h"
#include "game/enemies/ZombieAttackType.h"

/// What a wave opens with. Whether its zombies are elites is a separate matter.
enum class WaveKind { Zombies, Bandits, Boss };

/// A wave's place in the game, and all that follows from that alone.
struct WavePlace {
    /// From 1, like `wave`.
    int chapter;
    int wave;
    int maxWave;

    /// With bosses switched off, bandits stand in for them.
    WaveKind Kind(bool hasBosses) const;
    bool HasElites() const;
    /// For one tick of spawning. Ticks alternate, which makes half steps possible.
    int SpawnAmount(bool isAlternated) const;
    /// Those that a player who has come as far as `furthestChapter` may meet.
    std::vector<ZombieAttackType> SpecialAttacks(std::span<const Quarro::Configs::SpecialEnemyConfig> configs,
                                                 int furthestChapter) const;

    // Names of templates.
    std::string_view BossName(int chaptersAhead = 0) const;
    std::string_view EliteName(bool isFirstOfPair) const;
    /// The chapter's first zombie, then its second, and in the last third either by chance.
    std::string_view ZombieName() const;
};

/// Empty for `None`.
std::string_view SpecialZombieName(ZombieAttackType attackType);
/// That a zombie has a special attack, when there are so many to choose from.
float SpecialAttackChance(std::size_t candidateCount);
