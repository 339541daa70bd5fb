/*
 * Keeps one item per slot on a character, with its stats and maximum hit points in step. EquipItem
 * undoes the old item, puts the new one on, and for the player refreshes the widgets and reports
 * the change. The overloads build a ShopItem and end in that same method. appliedStats remembers
 * what each slot added, so that exactly this can be taken away again.
 */
#include <ranges>

#include "engine/render/ModelRenderer.h"
#include "game/combat/PlayerParts.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

namespace {

const ItemCatalogue& Catalogue() {
    return *RootManager::uiManager;
}

const WeaponPresentable& RowOf(WeaponType weaponType) {
    const WeaponPresentable* row = Catalogue().GetWeaponPresentableFrom(weaponType);
    // Throws with the weapon's name, because the callers need a row and could not go on with null.
    if (!row) throw std::out_of_range(fmt::format("the catalogue has no weapon {}", EnumName(weaponType)));
    return *row;
}

int HpOf(const ShopItem* item) {
    // An empty slot and a weapon both count as 0, which lets callers subtract without special
    // cases.
    return item && item->itemType != ItemType::Weapon ? RootManager::contentManager->GetHpAmountOf(*item) : 0;
}

}  // namespace

void CharEquipment::OnCreate() {
    actor = node().Find<CharActor>();
    animator = node().Find<CharAnimator>();
    isPlayerMainChar = node().HasTag("Player");
}

void CharEquipment::EquipItem(ShopItemPtr item) {
    // Skips a piece already worn, and one the catalogue does not know, before anything is taken
    // off.
    if (IsWorn(*item) || !Catalogue().GetItemPresentableFrom(*item)) return;
    const ItemType slot = item->itemType;

    // The old stats go first: AddStats overwrites the slot's record, after which they could no
    // longer be removed.
    RemoveStats(slot);
    // Must precede AddStats, which reads the abilities of the weapon in the right hand.
    if (slot == ItemType::Weapon) TakeInHand(item, *Catalogue().GetWeaponPresentableFrom(item->uid));
    AddStats(*item);
    // Must precede the assignment below, since it still looks up the old item in the slot.
    UpdateActorHp(GetEquippedItemFor(slot).get(), item.get());
    equippedItems[slot] = item;

    if (!isPlayerMainChar) return;
    // After the stats, which may change the range.
    if (slot == ItemType::Weapon) UpdatePlayerWidgets();
    Gameplay().PlayerEquipmentChanged();
}

void CharEquipment::EquipItem(WeaponType weaponType) {
    EquipItem(ShopItem::Create(RowOf(weaponType).uid, ItemType::Weapon));
}

void CharEquipment::EquipItem(WeaponType weaponType, ItemQuality quality, int qualityLevel) {
    EquipItem(ShopItem::Create(RowOf(weaponType).uid, ItemType::Weapon, quality, qualityLevel));
}

void CharEquipment::EquipWeapon(const WeaponPresentable& row) {
    EquipItem(ShopItem::Create(row.uid, ItemType::Weapon, row.quality, row.qualityLevel));
}

void CharEquipment::EquipItemsIfNecessary() {
    if (isPlayerMainChar) {
        for (const ShopItemPtr& item : PlayerPreferences::Instance().playerData.equippedItems) EquipItem(item);
        // Reached when the saved items put no weapon in the hand.
        if (!rightHandWeapon) EquipItem(ShopItem::Create(PlayerData::starterWeaponUid, ItemType::Weapon));
    }
    // Read last, so that hit points from the armour just put on are included.
    if (actor && actor->hpBarController) equippedMaxHp = actor->hpBarController->maxHp;
}

int CharEquipment::ArmorHp() const {
    int hp = 0;
    for (const ShopItemPtr& item : equippedItems | std::views::values) hp += HpOf(item.get());
    return hp;
}

void CharEquipment::UnEquipItem(const ShopItem& item) {
    // Asking to take off a piece that is not worn leaves the slot's other item in place.
    if (IsWorn(item)) UnEquipItem(item.itemType);
}

void CharEquipment::UnEquipItem(ItemType itemType) {
    RemoveStats(itemType);
    // The item must still be in the slot here, as its hit points are subtracted.
    UpdateActorHp(GetEquippedItemFor(itemType).get(), nullptr);
    equippedItems.erase(itemType);
    if (isPlayerMainChar) Gameplay().PlayerEquipmentChanged();
}

ShopItemPtr CharEquipment::GetEquippedItemFor(ItemType itemType) const {
    const auto found = equippedItems.find(itemType);
    return found == equippedItems.end() ? nullptr : found->second;
}

const ArmorPresentable* CharEquipment::GetEquippedItemPresentableFor(ItemType itemType) const {
    const ShopItemPtr item = GetEquippedItemFor(itemType);
    return item && itemType != ItemType::Weapon ? Catalogue().GetArmorPresentableFrom(item->uid) : nullptr;
}

bool CharEquipment::IsWorn(const ShopItem& item) const {
    const ShopItemPtr worn = GetEquippedItemFor(item.itemType);
    // The uuid tells single pieces apart, while the uid names the catalogue row: two copies of one
    // weapon are not the same item.
    return worn && worn->uuid == item.uuid;
}

void CharEquipment::UpdateSyncIfNecessary(const ShopItemPtr& item) {
    if (item->itemType != ItemType::Weapon || !IsWorn(*item)) return;
    // The object passed in may be a newer copy of the worn weapon. Replacing it before RemoveStats
    // does no harm, because that works from the record and not from the item.
    equippedItems[ItemType::Weapon] = item;
    RemoveStats(ItemType::Weapon);
    rightHandWeapon->SyncWith(*item);
    if (leftHandWeapon) leftHandWeapon->SyncWith(*item);
    AddStats(*item);
}

void CharEquipment::AddStats(const ShopItem& item) {
    if (!actor) return;
    std::vector<ItemStat> stats = item.itemStats;
    // Only the first stats count: with four stats and a count of 2, two remain. The minimum keeps
    // resize from padding a shorter list with empty stats.
    stats.resize(std::min<std::size_t>(stats.size(), StatCountFor(item)));
    if (item.itemType == ItemType::Weapon) {
        // Added after the cut, so the limit does not apply to the weapon's own stat abilities.
        for (const WeaponAbility& ability : rightHandWeapon->abilities) {
            if (ability.abilityType == WeaponAbilityType::Stat) stats.push_back({ability.statType, ability.value});
        }
    }
    for (const ItemStat& stat : stats) actor->stats.AddStat(stat.statType, stat.value);
    appliedStats[item.itemType] = std::move(stats);
}

void CharEquipment::RemoveStats(ItemType slot) {
    // Takes back the recorded values, since the item's own may have changed meanwhile. A slot
    // never filled gives an empty list, and so does a missing actor, for which AddStats records
    // nothing; the pointer is then not touched.
    for (const ItemStat& stat : appliedStats[slot]) actor->stats.RemoveStat(stat.statType, stat.value);
    appliedStats.erase(slot);
}

void CharEquipment::UpdateActorHp(const ShopItem* removed, const ShopItem* equipped) {
    // Going from armour with 50 hit points to one with 80 adds 30; taking it off without a
    // replacement subtracts its 80.
    const int difference = HpOf(equipped) - HpOf(removed);
    if (difference != 0 && actor && actor->hpBarController)
        actor->hpBarController->AddToMaxHp(static_cast<float>(difference), true);
}

void CharEquipment::SetSkin(PlayerSkinType skin) {
    if (playerSkinList.empty()) return;
    // The enum's value is the index into the list, so the order of both must match; at() throws if
    // the list is too short.
    node()
        .FindInChildren<Rig>(Search::IncludeInactive)
        ->SetModel(Models().Find(playerSkinList.at(static_cast<std::size_t>(skin))));
}
