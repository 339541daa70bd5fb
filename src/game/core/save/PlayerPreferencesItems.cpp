/*
 * Keeps the owned and the worn items, two lists of shared pointers in the player record. Small
 * helpers find, replace or erase entries by one chosen field: `uuid` for an instance, `uid` for a
 * catalogue row, `itemType` for an equipment slot. The operations that change a list save the
 * record afterwards.
 */
#include <algorithm>

#include "game/core/save/PlayerPreferences.h"
#include "game/ui/catalogue/ItemPresentable.h"

namespace {

using Items = std::vector<ShopItemPtr>;

/// An item whose `uuid` contains this cannot be removed.
constexpr std::string_view protectedMark = "initial_item";

// The projection reaches the field through the shared pointer, so the lists must hold no null
// entry. Null is the answer for no match.
template <class Field, class Value>
ShopItemPtr First(const Items& items, Field ShopItem::* field, const Value& value) {
    const auto found = std::ranges::find(items, value, field);
    return found == items.end() ? nullptr : *found;
}

/// Puts `item` in the place of the first entry that agrees with it in that field, and tells whether there was one.
template <class Field>
bool ReplaceFirst(Items& items, Field ShopItem::* field, const ShopItemPtr& item) {
    const auto found = std::ranges::find(items, (*item).*field, field);
    if (found != items.end()) *found = item;
    return found != items.end();
}

bool EraseAll(Items& items, std::string_view uuid) {
    return std::erase_if(items, [&](const ShopItemPtr& item) { return item->uuid == uuid; }) > 0;
}

}  // namespace

void PlayerPreferences::AddNewWeapon(const WeaponPresentable& presentable) {
    // Checked here too, so that no item is created for a row that is already owned.
    if (IsBought(presentable.uid)) return;
    AddNewItem(ShopItem::Create(presentable.uid, ItemType::Weapon, presentable.quality, presentable.qualityLevel));
}

void PlayerPreferences::AddNewItem(ShopItemPtr item) {
    // Only weapons are limited to one per row; other items may repeat a `uid`.
    if (item->itemType == ItemType::Weapon && IsBought(*item)) return;
    playerData.items.push_back(std::move(item));
    SavePlayerData();
}

bool PlayerPreferences::RemoveItem(const ShopItem& item, bool alsoFromEquipment) {
    const std::string uuid = item.uuid;  // The lists may be the item's last owners.
    // A substring test, so "initial_item_weapon" is refused, as is any longer `uuid` that contains
    // the mark.
    if (uuid.find(protectedMark) != std::string::npos) return false;
    const bool wasOwned = EraseAll(playerData.items, uuid);
    // A separate statement, so the worn entry goes even if the item was not in the owned list.
    // Without `alsoFromEquipment` it stays worn.
    const bool wasWorn = alsoFromEquipment && EraseAll(playerData.equippedItems, uuid);
    SavePlayerData();
    return wasOwned || wasWorn;
}

void PlayerPreferences::UnEquipItem(const ShopItem& item) {
    const std::string uuid = item.uuid;
    EraseAll(playerData.equippedItems, uuid);
    SavePlayerData();
}

void PlayerPreferences::UpdateItem(ShopItemPtr item) {
    // Both lists need it: after loading they hold separate objects for one item, and replacing
    // only one would leave the old state in the other. An item in neither list is not added.
    ReplaceFirst(playerData.items, &ShopItem::uuid, item);
    ReplaceFirst(playerData.equippedItems, &ShopItem::uuid, item);
    SavePlayerData();
}

void PlayerPreferences::UpdateEquippedItem(ShopItemPtr item) {
    if (item->itemType == ItemType::Weapon && !First(playerData.items, &ShopItem::uuid, item->uuid)) return;
    // Matched by type, so a new weapon takes the place of the worn one, and the list grows only
    // when nothing of that type is worn.
    if (!ReplaceFirst(playerData.equippedItems, &ShopItem::itemType, item))
        playerData.equippedItems.push_back(std::move(item));
    SavePlayerData();
}

bool PlayerPreferences::IsEquipped(const ShopItem& item) const {
    return First(playerData.equippedItems, &ShopItem::uuid, item.uuid) != nullptr;
}

ShopItemPtr PlayerPreferences::GetItemFor(int uid) const {
    return First(playerData.items, &ShopItem::uid, uid);
}

ShopItemPtr PlayerPreferences::GetDefaultWeapon() const {
    return First(playerData.items, &ShopItem::uuid, PlayerData::starterWeaponUuid);
}

ShopItemPtr PlayerPreferences::GetEquippedItemFor(ItemType itemType) const {
    return First(playerData.equippedItems, &ShopItem::itemType, itemType);
}
