#pragma once

#include "game/combat/weapons/RangedWeapon.h"

class ActorDetector;
class AudioSource;

/// The flamethrower. It fires no bullets: each shot burns whoever is inside its flame.
class WeaponDragonBreath : public RangedWeapon {
public:
    /// Loops while the flame burns.
    Ref<AudioSource> audioSource;
    /// Holds the flame's effects, its trigger and an `ActorDetector`.
    Ref<Node> flameThrower;

    WeaponDragonBreath() : RangedWeapon(WeaponType::DragonBreath) {}

    void FireTo(CharActor& target, bool isCrossfire) override;

private:
    void Started() override;
    void OnLateFrame() override;

    void UpdateFlameThrowerActivity(bool isActive);

    Ref<ActorDetector> actorDetector;
    bool isBurning = false;
};
