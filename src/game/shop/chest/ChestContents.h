#pragma once

#include <string>
#include <vector>

#include "game/core/economy/CurrencyType.h"
#include "game/core/items/ItemTypes.h"

/// What the shop says that one of its chests may hold.
struct ChestContents {
    struct Currency {
        CurrencyType type = CurrencyType::None;
        std::string count;
    };

    struct Item {
        ItemQuality quality = ItemQuality::Common;
        /// In percent.
        float chance = 0;
    };

    std::vector<Currency> currencies;
    std::vector<Item> items;
};
