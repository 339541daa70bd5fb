/*
 * Applies the balance rules that need the save, the stored preferences or the other managers.
 * `OnCreate` publishes the object in `RootManager`, and the methods reach the currency,
 * subscription and screen managers the same way, so those must exist before the calls. Selling
 * changes the save first and pays last, while the chest countdown lives in `Prefs` and is read
 * through one checked getter.
 */
#include "game/core/economy/ContentManager.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/Engine.h"
#include "game/combat/Player.h"
#include "game/core/RootManager.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/economy/SubscriptionsManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr std::string_view legendaryCountdownKey = "shopNextLegendaryChestIndex";
constexpr float plainEnergyGiftSeconds = 300;

// Stars add to a base set by the quality: `Epic` with 1 star gives 2 + 0.75 = 2.75.
float HpFactorOf(const ShopItem& item) {
    const auto stars = static_cast<float>(item.qualityLevel);
    switch (item.quality) {
        case ItemQuality::Common: return 1 + 0.2f * stars;
        case ItemQuality::Rare: return 1.5f + 0.2f * stars;
        case ItemQuality::Epic: return 2 + 0.75f * stars;
        case ItemQuality::Legendary: return 6 + 1.5f * stars;
        case ItemQuality::Unique: return 15 + 4 * stars;
    }
    return 1;
}

int HpPerLevelOf(ItemType piece) {
    switch (piece) {
        case ItemType::Pants: return 8;
        case ItemType::Boots:
        case ItemType::Helmet: return 6;
        default: return 10;
    }
}

}  // namespace

void ContentManager::OnCreate() {
    RootManager::contentManager = this;
}

void ContentManager::Sell(ShopItemPtr shopItem, const ItemPresentable& presentable) {
    auto& save = PlayerPreferences::Instance();
    // Asked before the removal, while the item is still in the save.
    const bool wasEquipped = save.IsEquipped(*shopItem);
    if (!save.RemoveItem(*shopItem)) return;

    if (wasEquipped) {
        // There may be no player, and then only the save changes.
        if (const Ref<Player> player = RootManager::gameplayManager->player) player->UnEquipItem(*shopItem);
        const ShopItemPtr starter = save.GetDefaultWeapon();
        if (shopItem->itemType == ItemType::Weapon && starter) save.UpdateEquippedItem(starter);
    }
    // Last, because the badges that a payment refreshes look at the equipped weapon.
    RootManager::currencyManager->AddCurrency(CurrencyType::Gold, SellPriceOf(*shopItem, presentable),
                                              AnalyticsHelper::CurrencyTransactionType::Sell);
}

// Example: row armour 20, sub-quality 2, an `Epic` helmet with 1 star at level 10. The row gives
// 30, the item 2 * 3 + 6 * 10 = 66, and 2.75 * 96 = 264 becomes 265.
int ContentManager::GetHpAmountOf(const ShopItem& item) const {
    const ArmorPresentable* row = RootManager::uiManager->GetArmorPresentableFrom(item.uid);
    if (!row) throw std::out_of_range(fmt::format("the catalogue has no armour {}", item.uid));
    const float fromRow = static_cast<float>(row->armor) * 1.5f;
    const int fromItem = std::max(0, item.subQualityLevel) * 3 + HpPerLevelOf(item.itemType) * item.level;
    return TolmoExtensions::RoundToNearest(HpFactorOf(item) * (fromRow + static_cast<float>(fromItem)), 5);
}

int ContentManager::GetNextLegendaryChestIndex() const {
    // A damaged value outside the countdown would never come down to 1.
    const int index = Service<Prefs>().GetInt(legendaryCountdownKey);
    return index >= 1 && index <= GUARANTEED_LEGENDARY_INTERVAL ? index : GUARANTEED_LEGENDARY_INTERVAL;
}

void ContentManager::LegendaryIndexIteratorChestOpened() {
    const int index = GetNextLegendaryChestIndex();
    // After 1 the countdown starts again at 30. It is stored before the texts are refreshed, so
    // they can read the new value.
    Service<Prefs>().SetInt(legendaryCountdownKey, index == 1 ? GUARANTEED_LEGENDARY_INTERVAL : index - 1);
    RootManager::uiManager->UpdateChestLegendaryIndexTexts();
}

int ContentManager::ENERGY_GIFT_TIME() const {
    // A multiplier of 2 halves the 300 seconds to 150; it must not be zero.
    return ToInt(plainEnergyGiftSeconds / RootManager::subscriptionManager->energyGainMultiplier);
}
