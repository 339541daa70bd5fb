/*
 * Drives a shooter in one of two ways. On the player's side it simply keeps the trigger held.
 * Otherwise it goes through rest, ready, aim, a short pause and fire, where the aim draws a ray to
 * the target and then fixes the point to shoot at. A single timer serves the timed states, and its
 * reset at the end of one lets the next start from zero.
 */
#include "game/enemies/RangedEnemy.h"

#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/LineRenderer.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAnimator.h"
#include "game/combat/CharEquipment.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/RootManager.h"
#include "game/core/services/AudioManager.h"
#include "game/run/LevelManager.h"

namespace {

constexpr float bulletEffectChance = 0.5f;
constexpr int firstQuickChapter = 3;
/// How far past the target the line reaches once the aim is fixed.
constexpr float rayOvershoot = 10;

}  // namespace

Weapon* RangedEnemy::Weapon() const {
    return weapon.Get();
}

TimeRange RangedEnemy::attackCd() const {
    return isParagon ? TimeRange{0.5f, 1} : TimeRange{1, 2};
}

TimeRange RangedEnemy::attackAimTime() const {
    // A length of zero runs out the first time it is asked, so a lobbed weapon fixes its aim in
    // the first frame of `Aim`.
    if (weapon->isThrowableParabolic()) return {0, 0};
    return isParagon ? TimeRange{0.15f, 0.2f} : TimeRange{0.25f, 0.4f};
}

TimeRange RangedEnemy::attackFinalizeTime() const {
    // Tested before the chapter, so a paragon has the short pause in the early chapters too.
    if (isParagon) return {0.15f, 0.2f};
    if (RootManager::levelManager->currentChapter < firstQuickChapter) return {0.4f, 0.55f};
    return {0.3f, 0.4f};
}

TimeRange RangedEnemy::attackTime() const {
    const WeaponFamilyType family = weapon->weaponFamilyType();
    if (family == WeaponFamilyType::Rifle) return {0.2f, 0.5f};
    if (family == WeaponFamilyType::Pistol) return {0.3f, 0.7f};
    if (family == WeaponFamilyType::Throwable && !weapon->isThrowableParabolic()) return {0.4f, 1.2f};
    return {0.1f, 0.1f};
}

bool RangedEnemy::shouldShowLineRenderer() const {
    return weapon->weaponFamilyType() != WeaponFamilyType::Throwable && !weapon->isThrowableParabolic();
}

void RangedEnemy::Awaked() {
    lineRenderer = node().Get<LineRenderer>();
    HideRay();
}

void RangedEnemy::Started() {
    equipment->EquipItem(startingWeapon);
    // On a tower he stands high over the base, where the player often walks behind him.
    if (isStaticPet) {
        for (const Ref<ModelRenderer>& part : node().FindAllInChildren<ModelRenderer>()) part->material.givesWay = true;
    }
    // `startingWeapon` must be a ranged weapon: the cast gives null for another kind, and the next
    // line already uses the result.
    weapon = dynamic_cast<RangedWeapon*>(equipment->rightHandWeapon.Get());
    weapon->currentTarget = target;
    animator->SetAnimation(AnimationType::Idle);
    state = EnemyState::HitReady;
    // Leaves the method when there is no effect to add, so setup that concerns every shooter
    // belongs above this line.
    if (startingBulletEffect == BulletEffect::None) return;
    actor->stats.commonWeaponAbilities.push_back(
        {startingBulletEffect, WeaponAbilityTriggerType::Probability, bulletEffectChance});
}

void RangedEnemy::Updated() {
    if (!weapon) return;
    // Returns before the states, so an ally neither aims nor shows a ray, and its timer does not
    // advance.
    if (isOnPlayerSide()) {
        weapon->isAttackingByInput = true;
        return;
    }
    switch (state) {
        case EnemyState::Idle:
            // The player's revive sends it here from any state.
            HoldFire();
            if (timer.HasRunOut(state, attackCd())) state = EnemyState::HitReady;
            break;
        case EnemyState::HitReady:
            if (CanSeeTarget(target, true)) {
                // Sight lost only for a moment keeps the time already aimed, against a new aim time.
                timer.Redraw();
                state = EnemyState::Aim;
            } else {
                // Sight was still missing a frame after `Aim` gave up, so the time aimed is lost
                // and the next aim starts from zero. Had it come back at once, 0.2 seconds already
                // aimed against a new length of 0.3 would leave 0.1.
                timer.Reset();
                HideRay();
            }
            break;
        case EnemyState::Aim: Aim(); break;
        case EnemyState::PreShoot:
            if (!timer.HasRunOut(state, attackFinalizeTime())) break;
            HideRay();
            state = EnemyState::Shoot;
            break;
        case EnemyState::Shoot: Shoot(); break;
        case EnemyState::Win:
        case EnemyState::Dead: break;
    }
}

void RangedEnemy::Aim() {
    if (!CanSeeTarget(target, true)) {
        // The ray stays as it was for this frame. `HitReady` hides it in the next one if the
        // target is still out of sight, which avoids a flicker when it is not.
        state = EnemyState::HitReady;
        return;
    }
    const Vec3 aimPoint = target->centerPosition->Position();
    // Asked once and kept, because running out also resets the timer: a second call in this frame
    // would start a new count.
    const bool isFixed = timer.HasRunOut(state, attackAimTime());
    DrawRayTowards(aimPoint, isFixed);
    if (!isFixed) return;
    // The point is stored once and not updated during the pause or the shooting, so the target can
    // move away from it. It is the target's centre, without the ray's overshoot.
    weapon->targetAttackPos = aimPoint;
    RootManager::audioManager->PlaySfx("Bip");
    state = EnemyState::PreShoot;
}

void RangedEnemy::Shoot() {
    // The trigger is held while time remains and released in the frame in which it runs out. The
    // stored aim point is cleared later, by `HoldFire` in `Idle`.
    weapon->isAttackingByInput = !timer.HasRunOut(state, attackTime());
    if (weapon->isAttackingByInput) return;
    state = EnemyState::Idle;
    ShootEnded();
}

void RangedEnemy::HoldFire() {
    weapon->isAttackingByInput = false;
    weapon->targetAttackPos.reset();
    HideRay();
}

void RangedEnemy::DrawRayTowards(Vec3 targetPos, bool isInfinite) {
    if (!shouldShowLineRenderer()) return;
    const Vec3 from = actor->centerPosition->Position();
    // Lengthens the line along its own direction: a target 6 units away gets a line of 16.
    if (isInfinite) targetPos += Normalized(targetPos - from) * rayOvershoot;
    lineRenderer->points = {from, targetPos};
    lineRenderer->SetEnabled(true);
}

void RangedEnemy::HideRay() {
    lineRenderer->SetEnabled(false);
}

void RangedEnemy::Die(bool isFromExplosion, bool isFromDeletion, bool) {
    Enemy::Die(isFromExplosion, isFromDeletion);
    // A shooter killed while aiming would otherwise leave its ray drawn, as the `Dead` state does
    // nothing.
    HideRay();
}
