/*
 * Answers look-ups and random draws over the catalogue's two lists. Look-ups scan for a uid or a
 * type and return a pointer into the list, while draws first gather the rows that match and then
 * pick one of them.
 */
#include "game/ui/catalogue/ItemCatalogue.h"

#include "engine/scene/Engine.h"
#include "game/core/items/ShopItem.h"

namespace {

// The first match wins, so of several rows with the same value only the earliest is ever found.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, auto field, auto value) {
    const auto found = std::ranges::find(rows, value, field);
    return found == rows.end() ? nullptr : &*found;
}

template <class Row>
const Row& DrawRow(const std::vector<Row>& rows, auto matches) {
    std::vector<const Row*> candidates;
    for (const Row& row : rows) {
        if (matches(row)) candidates.push_back(&row);
    }
    if (candidates.empty()) throw std::out_of_range("the catalogue has no such row to draw");
    return *Rng().Pick(candidates);
}

WeaponType DrawBanditWeapon(const std::vector<WeaponPresentable>& rows, WeaponFamilyType family, bool isOfFamily) {
    // With `isOfFamily` false the last test turns round: a row of the family gives true == false
    // and drops out, one of another family gives false == false and stays.
    const auto matches = [&](const WeaponPresentable& row) {
        return !row.showInShop && row.weaponType != WeaponType::ZombieHand &&
               (row.weaponFamilyType == family) == isOfFamily;
    };
    return DrawRow(rows, matches).weaponType;
}

}  // namespace

const WeaponPresentable* ItemCatalogue::GetWeaponPresentableFrom(int uid) const {
    return FindRow(availableWeapons, &WeaponPresentable::uid, uid);
}

const WeaponPresentable* ItemCatalogue::GetWeaponPresentableFrom(WeaponType weaponType) const {
    return FindRow(availableWeapons, &WeaponPresentable::weaponType, weaponType);
}

const ArmorPresentable* ItemCatalogue::GetArmorPresentableFrom(int uid) const {
    return FindRow(availableArmors, &ArmorPresentable::uid, uid);
}

const ArmorPresentable* ItemCatalogue::GetArmorPresentableFrom(ArmorType armorType) const {
    return FindRow(availableArmors, &ArmorPresentable::armorType, armorType);
}

// Whatever is not a weapon is looked up among the armour, so a new kind of item needs a branch of
// its own here.
const ItemPresentable* ItemCatalogue::GetItemPresentableFrom(const ShopItem& item) const {
    if (item.itemType == ItemType::Weapon) return GetWeaponPresentableFrom(item.uid);
    return GetArmorPresentableFrom(item.uid);
}

WeaponType ItemCatalogue::GetRandomWeaponType(WeaponFamilyType weaponFamilyType) const {
    return DrawBanditWeapon(availableWeapons, weaponFamilyType, /*isOfFamily=*/true);
}

WeaponType ItemCatalogue::GetRandomWeaponTypeExcept(WeaponFamilyType weaponFamilyType) const {
    return DrawBanditWeapon(availableWeapons, weaponFamilyType, /*isOfFamily=*/false);
}

ArmorType ItemCatalogue::GetRandomArmorType(ArmorFamilyType armorFamilyType) const {
    // Unlike the weapon draws, this one does not look at `showInShop`, so armour from the shop can
    // come up too.
    const auto matches = [&](const ArmorPresentable& row) { return row.armorFamilyType == armorFamilyType; };
    return DrawRow(availableArmors, matches).armorType;
}
