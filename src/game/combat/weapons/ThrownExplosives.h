#pragma once

#include "game/combat/weapons/RangedWeapon.h"

/// Explodes where it lands, and hurts only its thrower's opponents.
class WeaponGrenade : public RangedWeapon {
public:
    WeaponGrenade() : RangedWeapon(WeaponType::Grenade) {}

    void DoOnProjectileEnd(Vec3 contactPoint) override;
};

/// Explodes like a grenade, and leaves the ground burning for a moment.
class WeaponMolotov : public RangedWeapon {
public:
    WeaponMolotov() : RangedWeapon(WeaponType::Molotov) {}

    void DoOnProjectileEnd(Vec3 contactPoint) override;
};
