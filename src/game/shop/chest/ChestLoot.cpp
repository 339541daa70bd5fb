/*
 * Decides what a chest holds and pays it out. `Roll` draws an amount for each range of `RangesOf`
 * and then the armor, quality first and piece second. `Credit` is a separate step that adds the
 * result to the player's currencies and items, so a caller can show the loot before paying it. It
 * doesn't record that it ran: each call pays again.
 */
#include "game/shop/chest/ChestLoot.h"

#include <stdexcept>

#include "game/core/TolmoExtensions.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float epicPieceChanceInEpic = 0.2f;
constexpr float epicPieceChanceInLegendary = 0.4f;

// Each piece is drawn on its own. At a chance of 0.2, two pieces are both rare in 0.8 * 0.8 = 64%
// of cases.
std::vector<ItemQuality> RareOrEpic(int count, float epicChance) {
    std::vector<ItemQuality> qualities(count);
    for (ItemQuality& quality : qualities) quality = Rng().Chance(epicChance) ? ItemQuality::Epic : ItemQuality::Rare;
    return qualities;
}

// A rare chest gives a single common piece. A legendary one adds exactly one legendary piece, at
// the end, to its rare and epic ones.
std::vector<ItemQuality> RollArmorQualities(ChestRewardQuality chest) {
    if (chest == ChestRewardQuality::Rare) return {ItemQuality::Common};
    if (chest == ChestRewardQuality::Epic) return RareOrEpic(Rng().Range(1, 2), epicPieceChanceInEpic);
    std::vector<ItemQuality> qualities = RareOrEpic(Rng().Range(1, 3), epicPieceChanceInLegendary);
    qualities.push_back(ItemQuality::Legendary);
    return qualities;
}

ShopItemPtr RollArmor(ItemQuality quality) {
    // Draws the family first and then a kind within it.
    const ArmorType kind = Gui().GetRandomArmorType(TolmoExtensions::GetRandomEnum<ArmorFamilyType>());
    const ArmorPresentable& row = *Gui().GetArmorPresentableFrom(kind);
    return ShopItem::Create(row.uid, row.ItemType(), quality, 0);
}

}  // namespace

// Gold must stay first in each list: `Roll` keeps this order and `Gold` reads the first entry. A
// value outside the three qualities throws.
std::vector<ChestLoot::Range> ChestLoot::RangesOf(ChestRewardQuality quality) {
    using enum CurrencyType;
    switch (quality) {
        case ChestRewardQuality::Rare:
            return {{Gold, ContentManager::COMMON_CHEST_GOLD_REWARD_RANGE},
                    {Premium, ContentManager::COMMON_CHEST_DIAMOND_REWARD_RANGE}};
        case ChestRewardQuality::Epic:
            return {{Gold, ContentManager::EPIC_CHEST_GOLD_REWARD_RANGE},
                    {Premium, ContentManager::EPIC_CHEST_DIAMOND_REWARD_RANGE},
                    {WeaponEssence, ContentManager::EPIC_CHEST_WEAPONESSENCE_REWARD_RANGE}};
        case ChestRewardQuality::Legendary:
            return {{Gold, ContentManager::LEGENDARY_CHEST_GOLD_REWARD_RANGE},
                    {Premium, ContentManager::LEGENDARY_DIAMOND_REWARD_RANGE},
                    {WeaponEssence, ContentManager::LEGENDARY_WEAPONESSENCE_REWARD_RANGE}};
    }
    throw std::out_of_range("rewardQuality");
}

ChestLoot ChestLoot::Roll(ChestRewardQuality quality) {
    ChestLoot loot;
    for (const auto& [type, bounds] : RangesOf(quality)) {
        // The bounds are fractional numbers, so the draw is turned into a whole amount.
        loot.currencies.push_back({type, ToInt(Rng().Range(bounds.x, bounds.y))});
    }
    for (const ItemQuality piece : RollArmorQualities(quality)) loot.armor.push_back(RollArmor(piece));
    return loot;
}

void ChestLoot::Credit() const {
    for (const auto& [type, amount] : currencies) {
        RootManager::currencyManager->AddCurrency(type, amount, AnalyticsHelper::CurrencyTransactionType::Chest);
    }
    for (const ShopItemPtr& piece : armor) PlayerPreferences::Instance().AddNewItem(piece);
}
