#include "game/core/economy/ContentManager.h"

namespace {

struct UltimateRank {
    int maxLevel;
    /// Diamonds.
    int rankUpPrice;
    /// Gold, for a level below `maxLevel`.
    int levelUpBasePrice, levelUpPricePerLevel;
};

constexpr UltimateRank ranks[] = {{10, 50, 150, 50}, {30, 150, 500, 100}, {60, 300, 1000, 150}, {100, 500, 1500, 200}};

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

int ContentManager::GetUltimateLevelUpPriceFor(int level) {
    int rank = 0;
    while (rank < ULTIMATE_MAX_RANK && level >= ranks[rank].maxLevel) ++rank;
    return ranks[rank].levelUpBasePrice + ranks[rank].levelUpPricePerLevel * level;
}
