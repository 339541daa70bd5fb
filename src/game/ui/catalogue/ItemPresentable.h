#pragma once

#include <string>

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Template.h"
#include "game/combat/weapons/WeaponType.h"
#include "game/core/items/ItemTypes.h"

/// A row of the catalogue: what all instances of one item have in common.
struct ItemPresentable {
    /// Saved with every instance, and unique across weapons and armour.
    int uid = 0;
    std::string name;
    Sprite icon;
    /// The rank at which the item is obtained.
    ItemQuality quality = ItemQuality::Common;
    int qualityLevel = 0;
    int price = 0;
    bool showInShop = false;
};

enum class WeaponUnlockType { CurrencyGold, CurrencyPremium, ChapterLevel, TalentLevel, DailyLoginReward };

struct WeaponPresentable : ItemPresentable {
    WeaponType weaponType = WeaponType::M4;
    WeaponFamilyType weaponFamilyType = WeaponFamilyType::Melee;
    bool isDualWeapon = false;
    /// Its card shows the letter of the special weapons.
    bool isSpecial = false;
    WeaponUnlockType unlockType = WeaponUnlockType::CurrencyGold;
    /// The price, chapter, level or day that goes with `unlockType`.
    int unlockAmount = 0;
    /// A looping picture of it in action that fills its parent; only for the shop's weapons.
    Template preview;
};

struct ArmorPresentable : ItemPresentable {
    ArmorType armorType = ArmorType::LightVest;
    ArmorFamilyType armorFamilyType = ArmorFamilyType::Vest;
    int armor = 0;

    ::ItemType ItemType() const {
        switch (armorFamilyType) {
            case ArmorFamilyType::Pants: return ::ItemType::Pants;
            case ArmorFamilyType::Boots: return ::ItemType::Boots;
            case ArmorFamilyType::Helmet: return ::ItemType::Helmet;
            default: return ::ItemType::Vest;
        }
    }
};
