#pragma once

#include <vector>

#include "game/ui/catalogue/ItemPresentable.h"

struct ShopItem;

/// All weapons and armour. A part of `GUIManager`, filled by its template and unchanged afterwards, so pointers to
/// rows stay valid.
class ItemCatalogue {
public:
    std::vector<WeaponPresentable> availableWeapons;
    std::vector<ArmorPresentable> availableArmors;

    // Null when there is none.
    const WeaponPresentable* GetWeaponPresentableFrom(int uid) const;
    const WeaponPresentable* GetWeaponPresentableFrom(WeaponType weaponType) const;
    const ArmorPresentable* GetArmorPresentableFrom(int uid) const;
    const ArmorPresentable* GetArmorPresentableFrom(ArmorType armorType) const;
    const ItemPresentable* GetItemPresentableFrom(const ShopItem& item) const;

    // These throw when there is nothing to draw. Weapons are for bandits: never the shop's, nor the zombie's hand.
    WeaponType GetRandomWeaponType(WeaponFamilyType weaponFamilyType) const;
    WeaponType GetRandomWeaponTypeExcept(WeaponFamilyType weaponFamilyType) const;
    ArmorType GetRandomArmorType(ArmorFamilyType armorFamilyType) const;
};
