#pragma once

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "game/core/economy/CurrencyManager.h"

/// The form in which a currency lies on the ground.
struct CurrencyPickup {
    CurrencyType currency;
    /// Its template, and its key in the pool.
    std::string_view prefabName;
    /// Given once it may be collected.
    std::string_view tag;
    int worth;
};

inline constexpr std::array<CurrencyPickup, 4> currencyPickups{{
    {CurrencyType::Gold, "CoinPickUp", "Coin", 5},
    {CurrencyType::Premium, "DiamondPickUp", "PremiumCoin", 1},
    {CurrencyType::WeaponEssence, "WeaponEssencePickUp", "WeaponEssence", 1},
    {CurrencyType::ChapterResource, "ResourcePickUp", "ChapterResource", CurrencyManager::CHAPTER_RES_PER_UNIT},
}};

/// Throws for a currency that is never dropped.
inline const CurrencyPickup& PickupOf(CurrencyType currency) {
    const auto found = std::ranges::find(currencyPickups, currency, &CurrencyPickup::currency);
    if (found == currencyPickups.end()) throw std::out_of_range("That currency has no pickup");
    return *found;
}

/// Null when the tag is not that of a currency.
inline const CurrencyPickup* PickupTagged(std::string_view tag) {
    const auto found = std::ranges::find(currencyPickups, tag, &CurrencyPickup::tag);
    return found == currencyPickups.end() ? nullptr : &*found;
}

/// The tag of a dropped piece of armour, the other thing that the player's magnet takes.
inline constexpr std::string_view droppedItemTag = "Loot";

/// What the magnet takes: a currency's pickup, or a dropped item when null.
inline std::string_view LootTagOf(const CurrencyPickup* pickup) {
    return pickup ? pickup->tag : droppedItemTag;
}

inline bool IsLootable(std::string_view tag) {
    return PickupTagged(tag) || tag == droppedItemTag;
}
