/*
 * Answers questions about a weapon's rank, level, prices and refund, and carries out the two
 * changes to it. The answers are worked out afresh from the item's present rank and level, so a
 * caller that needs an old price must read it before calling Change. Equip and Change write to the
 * save first and then tell the character, if there is one.
 */
#include "game/menus/weapons/OwnedWeapon.h"

#include "game/combat/CharEquipment.h"
#include "game/combat/Player.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/weapons/WeaponDisplay.h"
#include "game/run/GameplayManager.h"
#include "game/ui/catalogue/ItemPresentable.h"

namespace OwnedWeapon {

bool IsMaxLevel(const ShopItem& weapon) {
    return weapon.level >= ContentManager::GetMaxUpgradeLevelFor(weapon.quality, weapon.qualityLevel);
}

std::optional<ItemRank> NextRank(const ShopItem& weapon) {
    return ContentManager::GetNextQualityFor(weapon.quality, weapon.qualityLevel);
}

int RankUpPrice(const ShopItem& weapon) {
    return ContentManager::GetRankUpPriceFor(weapon.quality, weapon.qualityLevel);
}

bool CanAffordRankUp(const ShopItem& weapon) {
    // At the top of the ladder the empty rank ends the test, so no price is asked for.
    return NextRank(weapon) &&
           RootManager::currencyManager->CanAfford(CurrencyType::WeaponEssence, RankUpPrice(weapon));
}

std::optional<ContentManager::SalvageCost> Refund(const ShopItem& weapon) {
    // The catalogue row holds the rank at which the weapon is obtained; the refund covers the way
    // from there to its present rank and level.
    const WeaponPresentable& row = WeaponDisplay::RowOf(weapon);
    return ContentManager::GetSalvageCost(row.quality, row.qualityLevel, weapon.quality, weapon.qualityLevel,
                                          weapon.level);
}

void Equip(const ShopItemPtr& weapon) {
    PlayerPreferences::Instance().UpdateEquippedItem(weapon);
    if (Gameplay().player) Gameplay().player->equipment->EquipItem(weapon);
}

void Change(const ShopItemPtr& weapon, ItemRank rank, int level) {
    // The fields are set before the calls below, which pass on the item itself and so need its new
    // values.
    weapon->quality = rank.quality;
    weapon->qualityLevel = rank.qualityLevel;
    weapon->level = level;
    PlayerPreferences::Instance().UpdateItem(weapon);
    if (Gameplay().player) Gameplay().player->equipment->UpdateSyncIfNecessary(weapon);
}

}  // namespace OwnedWeapon
