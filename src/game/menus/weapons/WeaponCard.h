#pragma once

#include "game/combat/weapons/WeaponType.h"
#include "game/menus/inventory/ItemCard.h"

/// The card of one kind of weapon at one rank. A part of the row or popup that shows it.
class WeaponCard : public ItemCard {
public:
    /// Marks a special weapon.
    Ref<Node> sLetter;

    void SetUp(WeaponType weaponType, ItemRank rank);
};
