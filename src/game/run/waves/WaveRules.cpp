/*
 * Answers what a wave consists of from chapter, wave and wave count alone, keeping no state
 * between calls. The names come from tables that repeat as chapters go on, while amounts and plain
 * zombies follow the thirds of a chapter. ZombieName alone draws by chance; the other answers are
 * the same for the same input.
 */
#include "game/run/waves/WaveRules.h"

#include <array>

#include "engine/math/Enum.h"
#include "engine/scene/Engine.h"

namespace {

using NamePair = std::array<std::string_view, 2>;

// By chapter, starting over after the last.
constexpr auto bossNames =
    std::to_array<std::string_view>({"Behemoth", "Plaguebringer", "DemonLord", "Chimera", "Thornvine"});
// The elites, two to a chapter.
constexpr auto newEnemyNames = std::to_array<NamePair>({
    {"Spider1", "Wolf1"},
    {"Werewolf1", "Golem1"},
    {"Goblin1", "GiantRat1"},
    {"Spider2", "Golem2"},
    {"Mummy1", "Hobgoblin1"},
    {"Ghoul1", "Vampire1"},
});
// The plain zombies, two to a chapter.
constexpr auto enemyNames = std::to_array<NamePair>({
    {"ZombieEnemy1", "ZombieEnemy7"},
    {"ZombieEnemy4", "ZombieEnemy2"},
    {"ZombieEnemy6", "ZombieEnemy14"},
    {"ZombieEnemy3", "ZombieEnemy9"},
    {"ZombieEnemy11", "ZombieEnemy13"},
    {"ZombieEnemy8", "ZombieEnemy15"},
});

constexpr int waveCycle = 5;
constexpr int eliteWaveInCycle = 3;
constexpr int lastOpeningWave = 3;
constexpr int noWaveLimit = -1;

// Chapters have to start at 1, as 0 would give an index below zero. Chapter 7 takes index 1 of the
// five bosses but index 0 of the six pairs.
const auto& OfChapter(const auto& table, int chapter) {
    return table[(chapter - 1) % table.size()];
}

}  // namespace

WaveKind WavePlace::Kind(bool hasBosses) const {
    // The last wave is settled first, because its number may be a multiple of five too: of 20
    // waves, 5, 10 and 15 bring bandits and 20 the boss.
    if (wave == maxWave) return hasBosses ? WaveKind::Boss : WaveKind::Bandits;
    return wave % waveCycle == 0 ? WaveKind::Bandits : WaveKind::Zombies;
}

bool WavePlace::HasElites() const {
    // Waves 3, 8, 13 and so on, so elites never fall on a bandit wave of the cycle.
    return wave % waveCycle == eliteWaveInCycle;
}

int WavePlace::SpawnAmount(bool isAlternated) const {
    if (wave <= lastOpeningWave) {
        if (chapter == 1) return 1;
        return wave > 1 || isAlternated ? 2 : 1;
    }
    // The divisions drop the remainder. Of 20 waves, 4 and 5 alternate between 2 and 3, waves 6 to
    // 12 have 3, and from 13 on it is 3 or 4.
    if (wave < maxWave / 3) return isAlternated ? 3 : 2;
    if (wave < 2 * maxWave / 3) return 3;
    return isAlternated ? 4 : 3;
}

std::vector<ZombieAttackType> WavePlace::SpecialAttacks(std::span<const Quarro::Configs::SpecialEnemyConfig> configs,
                                                        int furthestChapter) const {
    std::vector<ZombieAttackType> candidates;
    for (const auto& config : configs) {
        const auto type = ParseEnum<ZombieAttackType>(config.EnemyType);
        // A divider of 2 in 20 waves lets the type in from wave 11. It must not be 0.
        const bool isLateEnough = config.LevelDivider == noWaveLimit || wave > maxWave / config.LevelDivider;
        const bool isIntroduced = furthestChapter >= config.ChapterIntroStart && isLateEnough;
        // From ChapterStart a type may come in any wave; from ChapterIntroStart only in the late
        // ones. Names that match no attack type are passed over.
        if (type && (furthestChapter >= config.ChapterStart || isIntroduced)) candidates.push_back(*type);
    }
    return candidates;
}

std::string_view WavePlace::BossName(int chaptersAhead) const {
    return OfChapter(bossNames, chapter + chaptersAhead);
}

std::string_view WavePlace::EliteName(bool isFirstOfPair) const {
    return OfChapter(newEnemyNames, chapter)[isFirstOfPair ? 0 : 1];
}

std::string_view WavePlace::ZombieName() const {
    const NamePair& pair = OfChapter(enemyNames, chapter);
    // Of 20 waves, 1 to 6 have the first zombie, 7 to 13 the second, and 14 onwards either.
    if (wave <= maxWave / 3) return pair[0];
    if (wave <= 2 * maxWave / 3) return pair[1];
    return Rng().Pick(pair);
}

std::string_view SpecialZombieName(ZombieAttackType attackType) {
    switch (attackType) {
        case ZombieAttackType::Rush: return "ZombieEnemy5";
        case ZombieAttackType::Jump: return "ZombieEnemy10";
        case ZombieAttackType::Ranged: return "ZombieEnemy12";
        case ZombieAttackType::Explode: return "ZombieEnemy16";
        default: return {};
    }
}

float SpecialAttackChance(std::size_t candidateCount) {
    static constexpr std::array chances{0.0f, 0.1f, 0.14f, 0.18f};
    // The index stops at the last entry, so three candidates or more share the chance of 0.18.
    return chances[std::min(candidateCount, chances.size() - 1)];
}
