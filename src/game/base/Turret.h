#pragma once

#include "engine/scene/Behaviour.h"

enum class TurretType {
    Bullet,
    Minigun,
    Laser,
    Rocket,
    Electric,
    Grenade,
    Frost,
    Piercing,
    Lucky,
    Blackrock,
    Fire,
    Poison,
    Sniper,
    Ricochet,
    Bloodthirst,
};

/// A gun of the base that stands on a turret spot.
///
/// TODO: aiming, firing and the kinds.
class Turret : public Behaviour {
public:
    /// From 1 to 3.
    int turretLevel = 1;

    virtual TurretType turretType() const = 0;
};
