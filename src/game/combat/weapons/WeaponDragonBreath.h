#pragma once

#include "engine/physics/ColliderShape.h"
#include "game/combat/weapons/RangedWeapon.h"

class ActorDetector;
class AudioSource;
class Collider;

/// The flamethrower. It fires no bullets: each shot burns whoever is inside its flame.
class WeaponDragonBreath : public RangedWeapon {
public:
    /// Loops while the flame burns.
    Ref<AudioSource> audioSource;
    /// Holds the flame's effects, its trigger and an `ActorDetector`.
    Ref<Node> flameThrower;
    /// The drawn flame, made for the kind's own `range`, as the trigger is; both are stretched to the wielder's.
    Ref<Node> jet;

    WeaponDragonBreath() : RangedWeapon(WeaponType::DragonBreath) {}

    void FireTo(CharActor& target, bool isCrossfire) override;

private:
    void Started() override;
    void OnLateFrame() override;

    void UpdateFlameThrowerActivity(bool isActive);
    void StretchFlameToReach();

    Ref<ActorDetector> actorDetector;
    Ref<Collider> flameArea;
    ColliderShape unstretchedArea;
    float flameStretch = 1;
    bool isBurning = false;
};
