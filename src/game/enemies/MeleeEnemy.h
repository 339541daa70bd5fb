#pragma once

#include "game/combat/weapons/WeaponType.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/PhaseTimer.h"

class MeleeWeapon;

/// A zombie or a bandit with a club: waits, closes in, winds up and strikes.
class MeleeEnemy : public Enemy {
public:
    WeaponType startingWeapon = WeaponType::ZombieHand;
    Ref<MeleeWeapon> weapon;

    ::Weapon* Weapon() const override;
    void Die(bool isFromExplosion, bool isFromDeletion = false, bool isCheat = false) override;

private:
    void Started() override;
    void Updated() override;

    TimeRange attackCd() const;
    TimeRange attackFinalizeTime() const;
    void WindUp();

    PhaseTimer timer;
    Ref<Node> activeDangerZone;
};
