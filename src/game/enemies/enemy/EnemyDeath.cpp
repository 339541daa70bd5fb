/*
 * Takes an enemy from its last moment to the removal of its body. `Die` marks it dead, then
 * credits the kill, stops its body and weapon, shows the death, gives out rewards and schedules
 * the removal. An enemy that is merely deleted skips the credit and the rewards, but goes through
 * the rest.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAnimator.h"
#include "game/combat/HPBarController.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/Saturating.h"
#include "game/core/progress/QuestManager.h"
#include "game/core/progress/TalentManager.h"
#include "game/core/services/AudioManager.h"
#include "game/enemies/bosses/Boss.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float hpPerXp = 10;
constexpr float infiniteWaveHpPerXp = 20;
constexpr float flashSeconds = 0.25f;
constexpr float corpseDarkening = 0.5f;
constexpr float deathCryVolume = 2.5f;
constexpr float sinkDepth = -2;
constexpr float sinkSeconds = 1.5f;
/// Of the time until the body is removed.
constexpr float shareBeforeSinking = 0.8f;

}  // namespace

void Enemy::Die(bool isFromExplosion, bool isFromDeletion, bool isCheat) {
    // A second call does nothing, so one enemy is credited and rewarded only once.
    if (isDead()) return;
    state = EnemyState::Dead;
    // A cheat skips only this report. Quests, experience and drops still follow.
    if (!isCheat) Gameplay().HandleEnemyDeath(*actor);
    if (!isFromDeletion) CreditKill();
    StopFighting();
    ShowDeath(isFromExplosion);
    if (!isFromDeletion && !IsNonEnemyHittable()) {
        if (!IsNonLiving()) RootManager::audioManager->PlayGunShotSound("Death", deathCryVolume);
        ExplodeDeathBodyIfNecessary();
        DropRewards();
    }
    RemoveBody();
}

void Enemy::CreditKill() const {
    RootManager::questManager->ActionPerformed(QuestType::KillEnemy);
    if (isSuperParagon) RootManager::questManager->ActionPerformed(QuestType::KillSuperElite);
    // An enemy with 100 hit points is worth 10 experience, or 5 in an infinite wave.
    const float hpForOne = GameplayManager::isInfiniteWaveActive() ? infiniteWaveHpPerXp : hpPerXp;
    int& xp = RootManager::talentManager->collectedXp;
    xp = AddToAmount(xp, ToInt(maxHp / hpForOne));
}

void Enemy::StopFighting() {
    if (rigidbody) {
        rigidbody->Stop();
        rigidbody->SetConstraints(Freeze::All);
        // The body stays for a while, and must not get in the way of the living.
        rigidbody->SetDetectCollisions(false);
    }
    // The type needs the leading colons, since the method of the same name hides it here.
    if (::Weapon* weapon = Weapon()) weapon->isAttackingByInput = false;
    Destroy(dangerIndicator);
    ReleaseWall();
}

void Enemy::ShowDeath(bool isFromExplosion) {
    // Ends the tween on an exploding enemy's renderer before the color change below starts.
    if (attackType == ZombieAttackType::Explode) tween::Kill(actor->renderer.front());
    TolmoExtensions::AnimateSkinColorFrom(actor->renderer, Lerp(actor->skinColor, colors::black, corpseDarkening),
                                          colors::white, flashSeconds);
    if (animator) {
        animator->SetAnimation(isFromExplosion ? AnimationType::DieByExplosion : AnimationType::DieEnemyStandard);
    }
    if (Boss* boss = AsInGameBoss()) {
        boss->ForcePlayAnim(BossAnim::Death);
    } else if (isZombie()) {
        // A paused animator would not play the death.
        meshAnimator->isPaused = false;
        meshAnimator->Play("Death");
    }
    if (actor->hpBarController) Destroy(actor->hpBarController->node());
}

void Enemy::RemoveBody() {
    const float seconds = DestroyDurationOnDead();
    // If the body stays for 10 seconds, it starts to sink after 8 and is down at 9.5. With a
    // duration of 0 it goes without sinking.
    if (seconds > 0) tween::Move(node(), tween::Axis::Y, sinkDepth, sinkSeconds).Delay(seconds * shareBeforeSinking);
    Destroy(node(), seconds);
}
