/*
 * Runs a melee enemy's attack as a loop: it stands ready until its weapon can hit the target,
 * winds up briefly, then strikes and rests. One `PhaseTimer` times both the wind-up and the rest.
 * `Started` has to equip the weapon first, since the loop works through it, and a zombie of the
 * `Explode` type stays out of the loop.
 */
#include "game/enemies/MeleeEnemy.h"

#include "game/combat/CharAnimator.h"
#include "game/combat/CharEquipment.h"
#include "game/combat/DangerZoneController.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/run/GameplayManager.h"

Weapon* MeleeEnemy::Weapon() const {
    return weapon.Get();
}

TimeRange MeleeEnemy::attackCd() const {
    return isParagon ? TimeRange{0.5f, 0.51f} : TimeRange{0.5f, 1};
}

TimeRange MeleeEnemy::attackFinalizeTime() const {
    return isParagon ? TimeRange{0.01f, 0.03f} : TimeRange{0.02f, 0.05f};
}

void MeleeEnemy::Started() {
    equipment->EquipItem(startingWeapon);
    weapon = dynamic_cast<MeleeWeapon*>(equipment->rightHandWeapon.Get());
    weapon->currentTarget = target;
    weapon->isAttackingByInput = attackType != ZombieAttackType::Explode;
    if (animator) animator->SetAnimation(AnimationType::Idle);
    state = EnemyState::HitReady;
}

void MeleeEnemy::Updated() {
    if (attackType == ZombieAttackType::Explode) return;
    if (state == EnemyState::Idle) {
        if (timer.HasRunOut(state, attackCd())) state = EnemyState::HitReady;
    } else if (state == EnemyState::HitReady) {
        if (target && !activeDestructible && weapon->CanHitEnemy()) WindUp();
    } else if (state == EnemyState::PreShoot && timer.HasRunOut(state, attackFinalizeTime())) {
        state = EnemyState::Idle;
        weapon->UpdateWeaponState(true);
    }
}

void MeleeEnemy::WindUp() {
    // Set before the length is asked for below, because the timer keeps a length only for the
    // phase it was drawn for.
    state = EnemyState::PreShoot;
    RotateTowardsTarget();
    if (isZombie()) return;

    Destroy(activeDangerZone);
    const Vec3 impact = node().Position() + node().Forward() * MeleeWeapon::HIT_DMG_DISTANCE_FROM_CHAR;
    // This draws the wind-up's length ahead of time and the timer keeps it, so the warning matches
    // the blow: 0.03 drawn gives 0.03 + `HIT_TIME` seconds.
    const float seconds = timer.Length(state, attackFinalizeTime()) + MeleeWeapon::HIT_TIME;
    activeDangerZone = Gameplay().SpawnDangerZone(impact, seconds, weapon->range()).node();
}

void MeleeEnemy::Die(bool isFromExplosion, bool isFromDeletion, bool) {
    Enemy::Die(isFromExplosion, isFromDeletion);
    Destroy(activeDangerZone);
}
