#pragma once

#include "game/combat/weapons/RangedWeapon.h"

/// A thrown weapon that explodes where it lands, and hurts only its thrower's opponents.
class ThrownExplosive : public RangedWeapon {
protected:
    using RangedWeapon::RangedWeapon;

    void Explode(Vec3 position, bool isHeard);
};

class WeaponGrenade : public ThrownExplosive {
public:
    WeaponGrenade() : ThrownExplosive(WeaponType::Grenade) {}

    void DoOnProjectileEnd(Vec3 contactPoint) override;
};

/// It also leaves the ground burning for a moment.
class WeaponMolotov : public ThrownExplosive {
public:
    WeaponMolotov() : ThrownExplosive(WeaponType::Molotov) {}

    void DoOnProjectileEnd(Vec3 contactPoint) override;
};
