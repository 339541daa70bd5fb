#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/items/ItemTypes.h"
#include "game/core/stats/StatType.h"

/// A step of the ladder that items climb: a quality and the stars within it.
struct ItemRank {
    ItemQuality quality = ItemQuality::Common;
    int qualityLevel = 0;

    bool operator==(const ItemRank&) const = default;
};

struct ItemStat {
    StatType statType = StatType::Damage;
    /// A fraction: 0.05 is 5 %.
    float value = 0;

    static void Fields(auto& self, auto&& field) {
        field("statType", self.statType);
        field("value", self.value);
    }
    bool IsSound() const;
};

struct ShopItem;
/// Items are shared on purpose: the saved lists and the screens that change an item in place hold the same one.
using ShopItemPtr = std::shared_ptr<ShopItem>;

/// One owned weapon or piece of armour.
struct ShopItem {
    /// Names this instance.
    std::string uuid;
    /// Names its row of the catalogue.
    int uid = 0;
    ItemType itemType = ItemType::Weapon;
    ItemQuality quality = ItemQuality::Common;
    /// Stars.
    int qualityLevel = 0;
    /// The luck of a piece of armour, -10 to 10; it moves its hit points and sell price.
    int subQualityLevel = 0;
    int level = 1;
    std::vector<ItemStat> itemStats;

    /// A new `Common` item with nothing rolled.
    static ShopItemPtr Create(int uid, ItemType itemType);
    /// A new item for the player to gain: armour rolls its luck and four stats.
    static ShopItemPtr Create(int uid, ItemType itemType, ItemQuality quality, int qualityLevel);
    /// Another instance with the same values.
    static ShopItemPtr Create(const ShopItem& from);

    ItemRank Rank() const { return {quality, qualityLevel}; }
    /// The upper end of a stat roll, in percent of an in-run upgrade.
    int QualityStatValue() const;
    /// A new instance at that rank and level; null without a rank.
    ShopItemPtr WeaponRankedUpItem(std::optional<ItemRank> nextStats, int currentLevel) const;

    static void Fields(auto& self, auto&& field) {
        field("uuid", self.uuid);
        field("uid", self.uid);
        field("itemType", self.itemType);
        field("quality", self.quality);
        field("qualityLevel", self.qualityLevel);
        field("subQualityLevel", self.subQualityLevel);
        field("level", self.level);
        field("itemStats", self.itemStats);
    }
    bool IsSound() const;

private:
    int GetRandomSubQualityLevel() const;
    void AssignRandomStats();
};
