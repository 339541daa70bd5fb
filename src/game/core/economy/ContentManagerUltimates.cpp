/*
 * Holds the rank and level rules of ultimate abilities and the damage of a cast. One table gives
 * each rank's level cap and prices, and the methods read it by rank or find the rank from a level.
 * The saved skill supplies rank and level, and `ultimatesData` supplies each ability's own
 * factors.
 */
#include "engine/math/Enum.h"
#include "game/combat/Player.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/run/GameplayManager.h"

namespace {

struct UltimateRank {
    int maxLevel;
    /// Diamonds.
    int rankUpPrice;
    /// Gold, for a level below `maxLevel`.
    int levelUpBasePrice, levelUpPricePerLevel;
};

// Indexed by rank from 0. The caps must rise, since the search by level and the level bar rely on
// it.
constexpr UltimateRank ranks[] = {{10, 50, 150, 50}, {30, 150, 500, 100}, {60, 300, 1000, 150}, {100, 500, 1500, 200}};

// A cast's damage is counted in seconds of the player's fire.
constexpr float baseDamageSeconds = 3;
constexpr float damageSecondsAtMaxLevel = 8;
constexpr float overTimeFactor = 2.2f;

const UltimateRank& RankAt(int rank) {
    return ranks[std::clamp(rank, 0, ContentManager::ULTIMATE_MAX_RANK)];
}

}  // namespace

int ContentManager::GetMaxUltimateLevelFor(int rank) {
    return RankAt(rank).maxLevel;
}

int ContentManager::GetUltimateRankUpPriceFor(int rank) {
    return RankAt(rank).rankUpPrice;
}

// A level at a cap is priced in the next rank: level 9 costs 150 + 450 = 600, level 10 costs 500 +
// 1000 = 1500.
int ContentManager::GetUltimateLevelUpPriceFor(int level) {
    int rank = 0;
    while (rank < ULTIMATE_MAX_RANK && level >= ranks[rank].maxLevel) ++rank;
    return ranks[rank].levelUpBasePrice + ranks[rank].levelUpPricePerLevel * level;
}

UltimateSkill ContentManager::GetPlayerUltimateSkill(PlayerUltiType ultimateType) {
    return PlayerPreferences::Instance().GetSavedUltimateSkill(ultimateType).value_or(UltimateSkill{ultimateType});
}

// The reference points into `ultimatesData`, so it must not outlive a change of that list.
const UltimateAbility& ContentManager::GetUltimateData(PlayerUltiType ultimateType) const {
    for (const UltimateAbility& ability : ultimatesData.availableUltimateAbilities) {
        if (ability.abilityType == ultimateType) return ability;
    }
    throw std::out_of_range("no ultimate ability " + EnumName(ultimateType));
}

float ContentManager::GetUltimateLevelBarRatioFor(PlayerUltiType ultimateType) {
    const UltimateSkill skill = GetPlayerUltimateSkill(ultimateType);
    // A rank above the last would make both ends of the bar 100 and divide by zero. Within range,
    // rank 2 at level 45 gives (45 - 30) / (60 - 30) = 0.5.
    const int rank = std::min(skill.currentRank, ULTIMATE_MAX_RANK);
    const int start = rank > 0 ? RankAt(rank - 1).maxLevel : 0;
    return static_cast<float>(skill.currentLevel - start) / static_cast<float>(RankAt(rank).maxLevel - start);
}

// With an effect of 1 at level 50, a cast is worth 8 * 50 / 100 + 3 = 7 seconds of fire. At 100
// damage per second that is 700, or 1540 for damage over time.
float ContentManager::GetUltimateTotalDamage(PlayerUltiType ultimateType) const {
    const UltimateAbility& ability = GetUltimateData(ultimateType);
    const auto level = static_cast<float>(GetPlayerUltimateSkill(ultimateType).currentLevel);
    const float seconds =
        ability.levelEffectValue * damageSecondsAtMaxLevel * level / ULTIMATE_MAX_LEVEL + baseDamageSeconds;
    return Gameplay().player->WeaponDps() * seconds * (ability.isDotDmg ? overTimeFactor : 1);
}
