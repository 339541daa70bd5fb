#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/stats/ActorStats.h"

class AimController;
class AmmoDisplayController;
class CharActor;
class CharAnimator;
class CharAttacker;
class CharEquipment;
class CharInputController;
class CharInteractor;
class CharMovement;
class CoinMagnetController;
class RangeArea;
class RigidBody;
struct ShopItem;

/// Holds the components of the player's character, on its root node. Created for each run by `GameplayManager`.
/// PlayerParts.h includes the headers of them all.
class Player : public Behaviour {
public:
    // Found at creation.
    Ref<CharMovement> movement;
    Ref<CharAnimator> animator;
    Ref<CharInteractor> interactor;
    Ref<CharEquipment> equipment;
    Ref<CharActor> actor;
    Ref<CharAttacker> attacker;
    Ref<CharInputController> inputController;
    Ref<RigidBody> rigidbody;
    Ref<CoinMagnetController> coinMagnet;
    Ref<AimController> aimController;

    // Made and set by `GameplayManager`.
    Ref<AmmoDisplayController> ammoDisplay;
    Ref<RangeArea> rangeArea;

    // For the core services, which know none of the components.

    ActorStats& Stats();
    /// `Weapon::GetAdjustedDps` of the right-hand weapon.
    float WeaponDps() const;
    void UnEquipItem(const ShopItem& item);
    /// Fills both hands' magazines and gives the ammo widget the right hand's size, if it has a magazine.
    void RefillMagazines();
    /// Adds that share of `equippedMaxHp` to the maximum and the current hit points.
    void RaiseMaxHpByShare(float share);

private:
    void OnCreate() override;
};
