/*
 * Defines the ladder of item ranks and the prices along it, as functions of their arguments
 * without stored state. The two neighbour functions give one step up or down, and the refund walks
 * down with the lower one, adding the price of each step. Gold for levels is added separately,
 * from the same price function that an upgrade uses.
 */
#include "game/core/economy/ContentManager.h"
#include "game/core/economy/Saturating.h"
#include "game/ui/catalogue/ItemPresentable.h"

using enum ItemQuality;

namespace {

// Capped at the top only; a caller that steps down must start above the lowest quality.
ItemQuality Shifted(ItemQuality quality, int steps) {
    return static_cast<ItemQuality>(std::min(static_cast<int>(quality) + steps, static_cast<int>(Unique)));
}

// A step costs the price of the rank below it. From `Rare` to `Epic` with 1 star: 80 for `Epic` 0
// to 1, then 40 for `Rare` to `Epic`, 120 in all.
int EssenceSpentBetween(ItemRank start, ItemRank reached) {
    // Bounds the walk down from a rank that is off the ladder.
    constexpr int mostRanks = 20;
    int essence = 0;
    for (int i = 0; i < mostRanks && reached != start; ++i) {
        const auto below = ContentManager::GetPrevQualityFor(reached.quality, reached.qualityLevel);
        if (!below) break;
        reached = *below;
        essence += ContentManager::GetRankUpPriceFor(reached.quality, reached.qualityLevel);
    }
    return essence;
}

}  // namespace

int ContentManager::GetMaxQualityLevelFor(ItemQuality quality) {
    switch (quality) {
        case Rare: return RARE_MAX_QUALITY_LEVEL;
        case Epic: return EPIC_MAX_QUALITY_LEVEL;
        case Legendary: return LEGENDARY_MAX_QUALITY_LEVEL;
        case Unique: return UNIQUE_MAX_QUALITY_LEVEL;
        default: return COMMON_MAX_QUALITY_LEVEL;
    }
}

std::optional<ItemRank> ContentManager::GetNextQualityFor(ItemQuality quality, int qualityLevel) {
    // Without this check the capped shift would turn the top rank into `Unique` with 0 stars.
    if (quality == Unique && qualityLevel == UNIQUE_MAX_QUALITY_LEVEL) return std::nullopt;
    if (qualityLevel < GetMaxQualityLevelFor(quality)) return ItemRank{quality, qualityLevel + 1};
    return ItemRank{Shifted(quality, 1), 0};
}

std::optional<ItemRank> ContentManager::GetPrevQualityFor(ItemQuality quality, int qualityLevel) {
    if (quality == Common && qualityLevel == 0) return std::nullopt;
    // `Common` and `Rare` have one rank each, so below `Epic` the only step down is to the bottom.
    // An unknown quality lands there too.
    if (quality < Epic || quality > Unique) return ItemRank{Common, 0};
    if (qualityLevel > 0) return ItemRank{quality, qualityLevel - 1};
    const ItemQuality below = Shifted(quality, -1);
    return ItemRank{below, GetMaxQualityLevelFor(below)};
}

int ContentManager::GetMaxUpgradeLevelFor(ItemQuality quality, int qualityLevel) {
    switch (quality) {
        case Common: return 20;
        case Rare: return 50;
        case Epic: return 80 + 30 * qualityLevel;
        case Legendary: return 200 + 30 * qualityLevel;
        case Unique: return 350 + 50 * qualityLevel;
    }
    return 100;
}

// The bands end at the level caps of `Rare` (50), `Epic` with 0 and 3 stars (80, 170) and
// `Legendary` with 4 (320). The price jumps there: 2600 at level 49, 5500 at level 50.
int ContentManager::GetUpgradePriceFor(int level) {
    if (level < 50) return 150 + 50 * level;
    if (level < 80) return 500 + 100 * level;
    if (level < 170) return 1000 + 150 * level;
    if (level < 320) return 1500 + 200 * level;
    return 2500 + 250 * level;
}

int ContentManager::GetRankUpPriceFor(ItemQuality quality, int qualityLevel) {
    switch (quality) {
        case Common: return 10;
        case Rare: return 40;
        // The last star of `Epic` pays for the step to `Legendary`, hence the higher price.
        case Epic: return qualityLevel < EPIC_MAX_QUALITY_LEVEL ? 80 : 250;
        default: return 500;
    }
}

std::optional<ContentManager::SalvageCost> ContentManager::GetSalvageCost(ItemQuality startingQuality,
                                                                          int startingQualityLevel, ItemQuality quality,
                                                                          int qualityLevel, int level) {
    const ItemRank start{startingQuality, startingQualityLevel};
    const ItemRank reached{quality, qualityLevel};
    if (reached == start && level == 1) return std::nullopt;
    SalvageCost cost{.essence = EssenceSpentBetween(start, reached)};
    // Level 1 is free, and the current level's own upgrade is not yet paid: level 3 refunds 200 +
    // 250 = 450.
    for (int passed = 1; passed < level; ++passed) cost.gold = AddToAmount(cost.gold, GetUpgradePriceFor(passed));
    return cost;
}

float ContentManager::GetPriceMultiplierFor(ItemQuality quality) {
    switch (quality) {
        case Rare: return 1.2f;
        case Epic: return 2;
        case Legendary: return 12;
        case Unique: return 30;
        default: return 1;
    }
}

// The level does not count. Price 1000, `Epic` and sub-quality 50 give 1000 * 2 * 1.5 * 0.25 =
// 750.
int ContentManager::SellPriceOf(const ShopItem& shopItem, const ItemPresentable& presentable) {
    const float worth = static_cast<float>(presentable.price) * GetPriceMultiplierFor(shopItem.quality);
    const float luck = 1 + static_cast<float>(shopItem.subQualityLevel) / 100;
    return ToInt(worth * luck * SELL_PRICE_DIMINISHER);
}
