#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/combat/CharState.h"
#include "game/combat/Hand.h"
#include "game/combat/PlayerSkinType.h"
#include "game/combat/weapons/WeaponType.h"
#include "game/core/items/ShopItem.h"

class CharActor;
class CharAnimator;
class Weapon;
struct ArmorPresentable;
struct WeaponPresentable;

/// How a weapon holder sits in its hand. The clips pose the arms, so the plain grip suits most weapons.
struct HandPose {
    /// Euler degrees.
    Vec3 localRotation;
    Vec3 localPosition;
};

/// What a character wears and carries: an item for each slot and the weapons in its hands. On the character's root,
/// which needs no actor: without one, stats and hit points are skipped.
class CharEquipment : public Behaviour {
public:
    HandPose dualWeap_Left, dualWeap_Right;
    HandPose idle_pistol, run_pistol, shoot_pistol;
    HandPose idle_rifle, run_rifle, shoot_rifle;
    HandPose idle_melee, run_melee;
    HandPose idle_throw, run_throw;

    Ref<Node> weaponParent;
    Ref<Node> leftHandWeaponParent;
    /// Names of models, by `PlayerSkinType`.
    std::vector<std::string> playerSkinList;

    Ref<CharActor> actor;
    Ref<CharAnimator> animator;
    Ref<Weapon> rightHandWeapon;
    /// The second of a dual weapon.
    Ref<Weapon> leftHandWeapon;
    /// The maximum hit points once the saved equipment was put on; for the player, written again as the run starts.
    float equippedMaxHp = 0;
    std::map<ItemType, ShopItemPtr> equippedItems;
    bool isPlayerMainChar = false;

    bool isDualWeaponActive() const { return rightHandWeapon && leftHandWeapon; }

    /// An item that the catalogue does not know is not worn.
    void EquipItem(ShopItemPtr item);
    void EquipItem(WeaponType weaponType);
    void EquipItem(WeaponType weaponType, ItemQuality quality, int qualityLevel);
    void EquipWeapon(const WeaponPresentable& row);
    /// Puts on the player's saved items.
    void EquipItemsIfNecessary();
    /// What the armour worn adds to the maximum hit points.
    int ArmorHp() const;
    /// Only if this very item is in its slot.
    void UnEquipItem(const ShopItem& item);
    /// The weapons stay in the hands.
    void UnEquipItem(ItemType itemType);

    // Null when there is none.
    ShopItemPtr GetEquippedItemFor(ItemType itemType) const;
    const ArmorPresentable* GetEquippedItemPresentableFor(ItemType itemType) const;
    /// How many of an item's stats apply.
    static int StatCountFor(const ShopItem& item) { return static_cast<int>(item.quality); }

    /// Passes a changed level or rank on to the held weapons and the stats, if this is their item.
    void UpdateSyncIfNecessary(const ShopItemPtr& item);
    Weapon& CreateWeapon(const ShopItemPtr& item, const WeaponPresentable& row, Hand hand);
    /// A weapon keeps as much of its own colours under a tinted light as the figure that holds it.
    void KeepColorsOfHolder(const Node& weapon) const;
    void UpdateWeaponAnimationState();
    void FixWeaponTransform(CharState state);
    void SetSkin(PlayerSkinType skin);

private:
    void OnCreate() override;

    bool IsWorn(const ShopItem& item) const;
    void TakeInHand(const ShopItemPtr& item, const WeaponPresentable& row);
    void UpdatePlayerWidgets() const;
    void AddStats(const ShopItem& item);
    void RemoveStats(ItemType slot);
    void UpdateActorHp(const ShopItem* removed, const ShopItem* equipped);
    const HandPose& PoseFor(CharState state, WeaponFamilyType family) const;

    /// What each slot has added. An item may change while it is worn, so it cannot tell what to take off again.
    std::map<ItemType, std::vector<ItemStat>> appliedStats;
};
