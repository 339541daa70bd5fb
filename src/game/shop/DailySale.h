#pragma once

#include "game/core/economy/CurrencyType.h"
#include "game/core/items/ShopItem.h"

/// The two things that the shop has on sale today, as `BestAdManager` has saved them.
struct DailySale {
    /// A piece of armour.
    ShopItemPtr item;
    /// Diamonds or weapon essence.
    CurrencyAmount currency;

    /// A sale that cannot be read is rolled anew.
    static DailySale Load();

    CurrencyAmount ItemPrice() const;
    CurrencyAmount CurrencyPrice() const;
};
