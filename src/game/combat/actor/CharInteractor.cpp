/*
 * Sorts what a character touches and applies the result. Bullets, ground interactables and lasers
 * affect any character, while loot, collectibles and base squares go through PlayerTouched for the
 * player alone. A bullet passes through HitByBullet, then Splash, then SendOn, which decides
 * whether it bounces, flies on or is destroyed. The last touched trigger and collision objects are
 * remembered, so that repeated enter events from the same object do not act twice.
 */
#include "game/combat/CharInteractor.h"

#include "engine/physics/Collider.h"
#include "game/combat/PlayerParts.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/combat/projectiles/Laser.h"
#include "game/combat/widgets/ProgressController.h"
#include "game/run/GameplayManager.h"
#include "game/run/loot/CollectibleController.h"
#include "game/run/loot/CurrencyPickups.h"
#include "game/run/loot/GroundInteractableController.h"
#include "game/run/upgrades/UpgradeConstants.h"

namespace {

/// Each further enemy in a splash takes this much less of the damage, down to the same share.
constexpr float splashFalloff = 0.2f;

// The falloff is counted in steps: with damage 50, the others take 40, 30, 20, 10 and then 10
// each. The dead are skipped without using up a step, and a hit is worth at least 1.
void Splash(const CharActor& center, const Bullet& bullet, const Hit& hit) {
    float factor = 1;
    for (const Ref<CharActor>& other : center.EnemiesInSplash(bullet.aoeDamageRadius, bullet.lastHit)) {
        if (other->isDead()) continue;
        factor = std::max(splashFalloff, factor - splashFalloff);
        other->GetHit(std::max(1.0f, factor * bullet.damage), hit);
    }
}

// Damage is reduced before the choice. A bullet with damage left and a next enemy bounces even if
// its hp is spent; with no next enemy it flies on while both damage and hp last.
void SendOn(Bullet& bullet, CharActor& from) {
    bullet.damage *= 1 - UpgradeConstants::UPGRADE_PENETRATION_DAMAGE_DIMINISHER;
    bullet.EjectBulletIfCan();
    if (bullet.damage > 0 && !bullet.nextEnemies.empty()) {
        bullet.BounceToNextEnemyIfCan(from);
    } else if (bullet.damage <= 0 || bullet.hp <= 0) {
        bullet.DestroyBullet();
    }
}

}  // namespace

void CharInteractor::OnCreate() {
    actor = node().FindInParents<CharActor>();
}

void CharInteractor::OnFirstFrame() {
    if (progressController) progressController->node().SetParent(Gameplay().world.Get(), Keep::Local);
}

void CharInteractor::OnTriggerEnter(Collider& other) {
    Node& object = other.node();
    const bool isRepeated = std::exchange(activeTriggerObject, object).Get() == &object;
    // Bullets are exempt from the repeat check, since HitByBullet has its own in lastHit.
    if (object.HasTag(Bullet::tag)) {
        if (!actor->isDead()) HitByBullet(object.Get<Bullet>());
    } else if (isRepeated) {
        return;
    } else if (object.HasTag("GroundInteractable")) {
        object.Get<GroundInteractableController>().InteractedBy(*actor);
    } else if (object.HasTag("Laser")) {
        if (!actor->hpBarController) return;
        // The damage is a share of full health: 200 maxHp and a damagePercentage of 0.1 give 20.
        actor->GetHit(actor->hpBarController->maxHp * object.Get<Laser>().damagePercentage, {.hittingObject = object});
    } else if (actor->isPlayer()) {
        PlayerTouched(object);
    }
}

void CharInteractor::OnTriggerExit(Collider& other) {
    // With overlapping triggers, leaving the older one must not forget the newer.
    if (activeTriggerObject.Get() == &other.node()) activeTriggerObject = nullptr;
    if (actor->isPlayer()) LeaveBaseZone(other.node());
}

void CharInteractor::OnContactEnter(const Contact& contact) {
    Node& object = contact.other.node();
    if (std::exchange(activeCollisionObject, object).Get() == &object) return;
    // Solid contact counts for loot alone, so bumping into a base square opens no offer.
    if (actor->isPlayer() && IsLootable(object.Tag())) PlayerTouched(object);
}

void CharInteractor::OnContactExit(const Contact& contact) {
    if (activeCollisionObject.Get() == &contact.other.node()) activeCollisionObject = nullptr;
}

void CharInteractor::PlayerTouched(Node& object) {
    if (IsLootable(object.Tag())) {
        node().Get<Player>().coinMagnet->Loot(object);
    } else if (object.HasTag("GroundCollectible")) {
        object.Get<CollectibleController>().PickedUpBy(*actor);
    } else {
        EnterBaseZone(object);
    }
}

void CharInteractor::HitByBullet(Bullet& bullet) {
    if (bullet.lastHit == actor) return;
    // A bullet spares its owner's side. One without an owner hits either side.
    if (bullet.owner && bullet.owner->IsBelongToPlayer() == actor->IsBelongToPlayer()) return;
    bullet.hp -= 1;
    bullet.lastHit = actor;

    // A positive multiplier sets the strength and also forces the knockback. Otherwise attackCd
    // serves as the strength and nothing is forced.
    const bool forcesKnockBack = bullet.knockbackMultiplier > 0;
    const Hit hit{.hitOwner = bullet.owner,
                  .hittingObject = bullet.node(),
                  .knockBackMultiplier = forcesKnockBack ? bullet.knockbackMultiplier : bullet.attackCd,
                  .forceKnockback = forcesKnockBack,
                  .bullet = bullet,
                  .turret = bullet.ownerTurret};
    actor->GetHit(std::max(1.0f, bullet.damage), hit);
    for (const BulletEffect effect : bullet.bulletEffects) actor->HitByBulletEffect(bullet, effect);
    for (const SpecialBulletEffect effect : bullet.specialBulletEffects)
        actor->HitBySpecialBulletEffect(bullet, effect);
    // Has to come before SendOn, which lowers bullet.damage and may destroy the bullet.
    if (bullet.aoeDamageRadius > 0) Splash(*actor, bullet, hit);
    SendOn(bullet, *actor);
}
