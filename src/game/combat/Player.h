#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/stats/ActorStats.h"

struct ShopItem;

/// Holds the components of the player's character, on its root node. Created for each run by `GameplayManager`.
///
/// TODO: hold the character's components, and pass these operations on to its actor, equipment and widgets.
class Player : public Behaviour {
public:
    ActorStats& Stats() { return stats; }
    /// `Weapon::GetAdjustedDps` of the right-hand weapon.
    float WeaponDps() const { return 0; }

    void UnEquipItem(const ShopItem&) {}
    /// Fills both hands' magazines and gives the ammo widget the right hand's size.
    void RefillMagazines() {}
    /// Adds that share of `equippedMaxHp` to the maximum and the current hit points.
    void RaiseMaxHpByShare(float) {}

private:
    ActorStats stats;
};
