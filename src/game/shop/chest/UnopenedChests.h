#pragma once

#include <string_view>

#include "game/core/items/ItemTypes.h"

/// The saved chests that the shop has handed out and the player has not opened yet, so that quitting loses none.
struct UnopenedChests {
    static constexpr std::string_view key = "shopUnopenedChests";
    /// The most that are sold at once.
    static constexpr int packSize = 10;

    ChestRewardQuality quality = ChestRewardQuality::Epic;
    int count = 0;

    /// Offers those that the last launch left, if any.
    static void Resume();
    void Save() const;

    static void Fields(auto& self, auto&& field) {
        field("quality", self.quality);
        field("count", self.count);
    }
    bool IsSound() const;
};
