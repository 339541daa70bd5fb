#pragma once

#include <string_view>

#include "game/core/items/ItemTypes.h"

/// The saved chests that the shop or a result has handed out and the player has not opened yet, so that quitting
/// loses none.
struct UnopenedChests {
    static constexpr std::string_view key = "shopUnopenedChests";
    /// The most that are sold at once.
    static constexpr int packSize = 10;

    ChestRewardQuality quality = ChestRewardQuality::Epic;
    int count = 0;
    /// A result's chest takes no part in the shop's countdown. Older saves lack it, and hold only the shop's.
    bool isShopChest = true;

    /// Offers those that the last launch left, if any.
    static void Resume();
    void Save() const;

    static void Fields(auto& self, auto&& field) {
        field("quality", self.quality);
        field("count", self.count);
        field("isShopChest", self.isShopChest);
    }
    bool IsSound() const;
};
