/*
 * Answers what weapons report, such as shots, throws, reloads and melee swings, with animation,
 * haptics and the ammo display. Ranged weapons pass themselves in, because a character may hold
 * two. There is one display, and it follows the right hand only. Enemies get the animations, but
 * not the haptics or the display.
 */
#include "engine/anim/ClipPlayer.h"
#include "game/combat/DangerZoneController.h"
#include "game/combat/PlayerParts.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/services/HapticManager.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float untilRemoved = -1;
constexpr float throwWarningRadius = 3;

AmmoDisplayController& AmmoDisplay() {
    return *Gameplay().player->ammoDisplay;
}

}  // namespace

// Compares addresses, so the left gun of a pair is not the main one even if it is the same model.
bool CharActor::IsPlayersMainWeapon(const RangedWeapon& weapon) const {
    return isPlayer() && equipment->rightHandWeapon.Get() == &weapon;
}

void CharActor::ShotsFired(RangedWeapon& weapon) {
    const bool isDual = equipment->isDualWeaponActive();
    const bool firesOnTheMove = movement && movement->isMoving && stats.Can(ActorAbilityType::AttackWhileMove);
    // Two guns, or firing on the move, do without the Attack trigger.
    if (animator && !isDual && !firesOnTheMove) animator->SetAnimation(AnimationType::Attack);
    if (!isPlayer()) return;

    if (isDual) {
        const Hand hand = IsPlayersMainWeapon(weapon) ? Hand::Right : Hand::Left;
        Gameplay().player->aimController->ShootHandKnockBack(hand, weapon.attackCd());
    }
    RootManager::hapticManager->Haptic(HapticPattern::LightImpact);
    // Shows the right hand's ammo whichever gun fired. The cast gives null for a weapon that is
    // not ranged, and the display is then left alone.
    if (const auto* gun = dynamic_cast<RangedWeapon*>(equipment->rightHandWeapon.Get()))
        AmmoDisplay().UpdateAmmo(gun->currentAmmo);
}

void CharActor::ProjectilesThrowed() {
    if (animator) animator->SetAnimation(AnimationType::Attack);
    if (isPlayer()) RootManager::hapticManager->Haptic(HapticPattern::LightImpact);
}

void CharActor::ProjectileThrowedTo(RangedWeapon& weapon, Vec3 targetPosition, int projectileIndex) {
    // A throw of several projectiles gets a single zone, placed for the first one. The weapon
    // keeps the reference to it.
    if (!enemy || !weapon.isThrowableParabolic() || projectileIndex != 0) return;
    weapon.dangerZone = Gameplay().SpawnDangerZone(targetPosition, untilRemoved, throwWarningRadius);
}

void CharActor::ReloadStarted(RangedWeapon& weapon, float reloadSeconds) {
    if (IsPlayersMainWeapon(weapon)) AmmoDisplay().ReloadStart(reloadSeconds);
}

void CharActor::ReloadEnded(RangedWeapon& weapon) {
    if (IsPlayersMainWeapon(weapon)) AmmoDisplay().ReloadFinish();
}

void CharActor::ReloadCancelled(RangedWeapon& weapon) {
    if (IsPlayersMainWeapon(weapon)) AmmoDisplay().ReloadCancel();
}

void CharActor::HitStarted() {
    // Zombies play the clip directly on their mesh; isZombie is true only with an enemy, so the
    // pointer needs no test.
    if (isZombie()) {
        enemy->meshAnimator->Play("Attack");
    } else if (animator) {
        animator->SetAnimation(AnimationType::Attack);
    }
}

void CharActor::HitEnded() {
    if (enemy) enemy->HitEnded();
}
