#pragma once

#include "game/combat/weapons/WeaponType.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/PhaseTimer.h"

class LineRenderer;
class RangedWeapon;

/// A bandit with a gun, who shows his aim before he fires; or a soldier of the player's, who fires at will.
class RangedEnemy : public Enemy {
public:
    WeaponType startingWeapon{};
    /// Carried by half of its shots.
    BulletEffect startingBulletEffect = BulletEffect::None;
    Ref<RangedWeapon> weapon;

    bool CanAttackFromFarAway() const override { return true; }
    ::Weapon* Weapon() const override;
    void Die(bool isFromExplosion, bool isFromDeletion = false, bool isCheat = false) override;

private:
    void Awaked() override;
    void Started() override;
    void Updated() override;

    TimeRange attackCd() const;
    TimeRange attackAimTime() const;
    TimeRange attackFinalizeTime() const;
    TimeRange attackTime() const;
    bool shouldShowLineRenderer() const;

    void Aim();
    void Shoot();
    void HoldFire();
    void DrawRayTowards(Vec3 targetPos, bool isInfinite);
    void HideRay();

    PhaseTimer timer;
    Ref<LineRenderer> lineRenderer;
};
