/*
 * Runs one frame of an enemy, which either acts or rests. An acting enemy settles on the ground,
 * updates its target and then holds still for a spawn or custom attack, chases, or stands and
 * fights; custom attacks set out only from the chase. Reaching ground level sets
 * isCameDownFromMountain, which ends both the ground check and the watch for enemies that are
 * stuck.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAnimator.h"
#include "game/combat/CharMovement.h"
#include "game/combat/Player.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/TolmoExtensions.h"
#include "game/enemies/bosses/Boss.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float floorTolerance = 0.1f;
constexpr float stuckSeconds = 3;
constexpr float stuckDistance = 0.4f;
constexpr float strongestBossHitFlash = 0.2f;

}  // namespace

void Enemy::OnFrame() {
    if (CanAct()) {
        Act();
    } else {
        Rest();
    }
}

// Only ever lowers the flash: an alpha of 0.6 becomes 0.2, while 0.1 stays as it is.
void Enemy::KeepHitFlashFaint() const {
    if (isDead()) return;
    for (const Ref<ModelRenderer>& piece : actor->renderer) {
        piece->material.flash.a = std::min(piece->material.flash.a, strongestBossHitFlash);
    }
}

bool Enemy::CanAct() const {
    if (!Gameplay().IsInGame() || state == EnemyState::Win || isDead() || isShowcase) return false;
    // One without a movement component has nothing to hold it back and counts as free to act.
    return !movement || movement->canMove;
}

void Enemy::Act() {
    UpdateRigidbodyConstraintsStatus();
    UpdateTarget();
    if (isInSpawnAnim || isCustomAttackInProgress) {
        StopBot();
        if (isInSpawnAnim ? canLookAtPlayer : isCustomAttackWithRotation) RotateTowardsTarget();
    } else {
        DecideMoveState();
    }
    KnockBackIfCan();
    Updated();
    DestroyIfNecessary();
    RePathIfNecessary();
}

void Enemy::Rest() {
    StopBot();
    // A dead one is stopped, but its animation is left alone, so that idling does not replace it.
    if (isDead()) return;
    if (animator) animator->SetAnimation(AnimationType::Idle);
    if (Boss* boss = AsInGameBoss()) boss->PlayAnim(BossAnim::Idle);
}

void Enemy::UpdateRigidbodyConstraintsStatus() {
    if (isCameDownFromMountain || std::abs(node().Position().y) > floorTolerance) return;
    isCameDownFromMountain = true;
    // Set to exactly zero before the height is frozen; otherwise one that arrives at 0.07 would
    // stay that far off the ground.
    node().SetPosition(Flat(node().Position()));
    if (rigidbody) rigidbody->SetConstraints(Freeze::HeightAndRotation);
}

bool Enemy::IsWeaponIdle() const {
    const ::Weapon* weapon = Weapon();
    return !weapon || weapon->IsIdleAtTheMoment();
}

bool Enemy::CanAttackWhileMoving() const {
    return actor->stats.Can(ActorAbilityType::AttackWhileMove);
}

// One that attacks from afar closes in only while it is ready and cannot see its target. The
// others go on until their weapon can strike, and without a weapon they keep chasing.
bool Enemy::ShouldChase() const {
    if (state != EnemyState::Idle && state != EnemyState::HitReady) return false;
    if (!canFollowPlayer || !pathfinder || !target || isPet || !IsWeaponIdle()) return false;
    if (CanAttackFromFarAway()) return state == EnemyState::HitReady && !CanSeeTarget(target, false);
    return !Weapon() || !Weapon()->CanAttack();
}

void Enemy::DecideMoveState() {
    isAttackingToDestructible = false;
    if (ShouldChase()) {
        ChaseTarget();
        TryCustomAttacks();
        return;
    }
    if (target) {
        StandAndFight();
        // One that can attack while moving goes on from here, so a pet fights and follows its
        // owner in the same frame.
        if (!CanAttackWhileMoving()) return;
    } else if (!isPet && !CanAttackWhileMoving() && !IsNonEnemyHittable()) {
        if (movement) movement->MoveTowards(false, HeadingOf(node().Forward()), true);
        StopBot();
    }
    FollowPlayerIfNecessary();
}

void Enemy::StandAndFight() {
    StopBot();
    const bool isUncommitted = state == EnemyState::Idle || state == EnemyState::HitReady || state == EnemyState::Aim;
    const bool mayTurn = canLookAtPlayer && IsWeaponIdle() && !IsNonEnemyHittable() && !CanAttackWhileMoving();
    // A static pet turns in every state; the others turn only before they are committed to an
    // attack.
    if (isStaticPet || (isUncommitted && mayTurn)) RotateTowardsTarget();

    if (!movement) return;
    if (!Weapon()) {
        movement->SwitchCharState(CharState::Idle);
    } else if (animator) {
        movement->SwitchCharState(CharState::Attack);
    }
}

/// One that never gets down from where it spawned would keep its wave from ending.
void Enemy::DestroyIfNecessary() {
    // The delay flag allows one check at a time; when a check finds nothing wrong, the next frame
    // may start another.
    if (isCameDownFromMountain || isInDestroyDelay || !pathfinder || isOnPlayerSide()) return;
    isInDestroyDelay = true;
    const auto check = [this, before = node().Position()] {
        isInDestroyDelay = false;
        const Vec3 position = node().Position();
        if (isDead() || !Gameplay().player) return;
        // Having got only 0.3 away in the three seconds counts as stuck, 0.5 does not.
        if (isCameDownFromMountain || Distance(position, before) >= stuckDistance) return;
        const CharActor& player = *Gameplay().player->actor;
        // Within the player's attack range it can still be shot down, so it is left alone.
        if (Distance(position, player.node().Position()) <= player.GetAttackRange()) return;
        shouldDestroyInstantly = true;
        actor->HandleDeath({.isFromDeletion = true});
    };
    CallAfter(*this, check, stuckSeconds);
}
