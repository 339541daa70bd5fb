/*
 * Carries the rolled contents of one chest from `Roll`, which fills it, to `Credit`, which pays
 * it.
 */
#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "game/core/economy/CurrencyType.h"
#include "game/core/items/ShopItem.h"

/// What one chest holds.
struct ChestLoot {
    struct Range {
        CurrencyType type = CurrencyType::None;
        /// From x to y.
        Vec2 bounds;
    };

    /// Gold first.
    std::vector<CurrencyAmount> currencies;
    std::vector<ShopItemPtr> armor;

    static std::vector<Range> RangesOf(ChestRewardQuality quality);
    static ChestLoot Roll(ChestRewardQuality quality);

    // Needs loot that came from `Roll`; a default one has no first entry.
    int Gold() const { return currencies.front().amount; }
    void Credit() const;
};
