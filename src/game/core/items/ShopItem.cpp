/*
 * Makes items, rolls the luck and stats of armour, and checks loaded values. The `Create`
 * overloads build on one another and end in the copying one, which gives every instance its own
 * `uuid`. Ranking up also goes through them, so it yields a new item and leaves the old one as it
 * was.
 */
#include "game/core/items/ShopItem.h"

#include "engine/math/Enum.h"
#include "engine/scene/Engine.h"
#include "game/core/save/Plausible.h"

namespace {

constexpr int subQualitySpread = 10;
constexpr int statsPerArmor = 4;
constexpr float lowestShareOfStatRoll = 0.5f;

}  // namespace

bool ItemStat::IsSound() const {
    return IsEnumMember(statType);
}

ShopItemPtr ShopItem::Create(int uid, ItemType itemType) {
    return Create(ShopItem{.uid = uid, .itemType = itemType});
}

ShopItemPtr ShopItem::Create(int uid, ItemType itemType, ItemQuality quality, int qualityLevel) {
    ShopItemPtr item = Create(uid, itemType);
    // Quality and stars must be set before the stats are rolled, since `QualityStatValue` reads
    // both.
    item->quality = quality;
    item->qualityLevel = qualityLevel;
    item->subQualityLevel = item->GetRandomSubQualityLevel();
    item->AssignRandomStats();
    return item;
}

ShopItemPtr ShopItem::Create(const ShopItem& from) {
    auto item = std::make_shared<ShopItem>(from);
    item->uuid = Rng().Uuid();
    return item;
}

// Stars count only from `Epic` up: `Epic` with two stars gives 9, `Legendary` with two gives 21.
int ShopItem::QualityStatValue() const {
    switch (quality) {
        case ItemQuality::Common: return 2;
        case ItemQuality::Rare: return 4;
        case ItemQuality::Epic: return 7 + qualityLevel;
        case ItemQuality::Legendary: return 15 + 3 * qualityLevel;
        case ItemQuality::Unique: return 35 + 5 * qualityLevel;
    }
    return 0;
}

ShopItemPtr ShopItem::WeaponRankedUpItem(std::optional<ItemRank> nextStats, int currentLevel) const {
    if (!nextStats) return nullptr;
    ShopItemPtr item = Create(uid, itemType, nextStats->quality, nextStats->qualityLevel);
    // Level is the one value carried over by hand; `Create` starts at 1. Stats are not copied.
    item->level = currentLevel;
    return item;
}

bool ShopItem::IsSound() const {
    return IsEnumMember(itemType) && IsEnumMember(quality) && IsPlausibleLevel(qualityLevel, 0) &&
           IsPlausibleLevel(subQualityLevel, -subQualitySpread) && IsPlausibleLevel(level);
}

int ShopItem::GetRandomSubQualityLevel() const {
    // Weapons have no luck to roll and get a fixed 1.
    return itemType == ItemType::Weapon ? 1 : Rng().Range(-subQualitySpread, subQualitySpread);
}

// Appends to `itemStats`, so it expects an item that has none yet.
void ShopItem::AssignRandomStats() {
    if (itemType == ItemType::Weapon) return;
    using enum StatType;
    std::vector candidates{Damage, AttackSpeed, ReloadReduction, Evasion, Headshot, LifeSteal, Critical};
    const float highest = static_cast<float>(QualityStatValue()) / 100;
    for (int i = 0; i < statsPerArmor; ++i) {
        const StatType stat = Rng().Pick(candidates);
        // `Epic` with one star has a stat value of 8, so the roll lies between 0.04 and 0.08
        // before the stat's own ratio scales it.
        const float roll = Rng().Range(highest * lowestShareOfStatRoll, highest);
        itemStats.push_back({stat, roll * GetUpgradeRatioFor(stat)});
        // Keeps a stat from being picked twice. Four of seven are drawn, so the list never runs
        // out.
        std::erase(candidates, stat);
    }
}
