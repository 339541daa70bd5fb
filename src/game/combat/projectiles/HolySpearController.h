#pragma once

#include "game/combat/projectiles/SeekingProjectile.h"

/// One spear of the ring that circles the player. It dives at enemies, preferring those that no spear has attacked.
class HolySpearController : public SeekingProjectile {
public:
    /// From the player.
    float maxAttackDistance = 8;

    HolySpearController() : SeekingProjectile(40, 0.05f) {}

    /// Gives it its place on the ring.
    void UpdateSpearIndex(CharAttacker& ringOwner, int index, int totalSpearCount);

private:
    void OnFrame() override;
    void StrikeEnded() override;

    CharActor* ChooseTarget() const;
    void Dive();
    void Hover();

    /// Degrees.
    float posInCircle = 0;
    bool canAttack = true;
};
