#pragma once

#include "game/combat/weapons/RangedWeapon.h"

class ActorDetector;

/// The void gun. The voids that its shots open pull enemies in and, from the second level on, swallow some of them.
class WeaponOblivion : public RangedWeapon {
public:
    WeaponOblivion() : RangedWeapon(WeaponType::Oblivion) {}

    /// Takes charge of a "VoidZone" for as long as that exists.
    void VoidCreated(Node& voidObject);

private:
    void Updated() override;

    void RunVoids();
    void Pull(ActorDetector& activeVoid, CharActor& actor) const;
    void Swallow(CharActor& actor) const;

    /// A detector's counter is how many its void may still swallow, and its flag whether the void has opened.
    std::vector<Ref<ActorDetector>> activeVoids;
    int voidLevel = 0;
};
