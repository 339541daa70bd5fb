/*
 * Spreads one hit to the enemies around it, as a chain of electric zaps or as an explosion.
 * AffectedByElectric starts Zapped, which hurts this actor and lets ChainZap visit the neighbours
 * one after another. HitByExplosiveBullet hurts everyone in a radius at once. Both hold a timed
 * lock, isJustZapped or a tagged call, that stops the same actor from setting them off again too
 * soon.
 */
#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/AudioManager.h"
#include "game/core/services/PoolController.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/world/WorldController.h"

namespace {

constexpr float zapVfxSeconds = 1;
constexpr float zapShine = 0.85f;
constexpr float zapShineSeconds = 0.35f;
constexpr float hopSeconds = 0.075f;
constexpr float trailLingerSeconds = 0.5f;
constexpr std::string_view trailName = "LightningTrail";

constexpr float explosionRadius = 3;
constexpr float explosionVfxSeconds = 0.5f;

struct Blast {
    float damageFactor;
    std::string_view vfxName;
    float vfxScale;
};

bool Carries(const Bullet& bullet, SpecialBulletEffect effect) {
    return std::ranges::find(bullet.specialBulletEffects, effect) != bullet.specialBulletEffects.end();
}

// The first match decides, so a bullet that carries both HM47 and bazooka effects gets the HM47
// blast. The last line serves explosive bullets with none of these.
Blast BlastOf(const Bullet& bullet) {
    using enum SpecialBulletEffect;
    if (Carries(bullet, HM47Explosion) || Carries(bullet, HM47Explosion_FireSetting)) return {1, "HM47Explosion", 1};
    if (Carries(bullet, BigBazookaExplosion)) return {2, "Impact_Bazooka", 2.5f};
    return {0.2f, "ExplosionBullet", 1.25f};
}

}  // namespace

void CharActor::AffectedByElectric(Ref<Bullet> bullet) {
    Zapped(true, bullet ? bullet->owner : nullptr);
}

void CharActor::Zapped(bool spread, Ref<CharActor> zappingActor) {
    if (isDead() || isJustZapped) return;
    // Set before the damage and the search, so that nothing these lead to can zap this actor a
    // second time.
    isJustZapped = true;
    CallAfter(*this, [this] { isJustZapped = false; }, electricTime);

    RootManager::audioManager->PlaySfx("Zapped");
    Gameplay().SpawnVfx("Zapped", centerPosition->Position(), zapVfxSeconds, {.parent = &node(), .usePooling = true});
    if (ShouldShowStatusMaterialEffect()) {
        for (const Ref<ModelRenderer>& skin : renderer) {
            tween::Value(skin, zapShine, 0.0f, zapShineSeconds, [skin](float shine) { skin->material.shine = shine; });
        }
    }

    // A link of a chain is zapped without an actor, so its hit has no owner.
    TakeStatusDamage(BulletEffect::Electric, electricDamagePercentage, zappingActor);
    // Links are called with spread off, so a chain never branches. The player takes a zap but does
    // not pass it on.
    if (spread && !isPlayer()) ChainZap();
}

void CharActor::ChainZap() {
    Node& trail = Gameplay().poolController->Get(trailName, centerPosition->Position(), true);
    // The trail's, because the chain goes on when this actor has died of it, and it holds the trail until its end. Each
    // link's call is a sequence of that link, which is skipped once it is gone; so every callback holds no more than
    // std::function keeps in place.
    const tween::Sequence chain(trail);
    // The distance of each hop is measured from the link before, not from the start.
    Vec3 previous = node().Position();
    for (const Ref<Enemy>& next : GetNearbySortedEnemiesExceptSelf(true, MAX_BOUNCE_DISTANCE)) {
        const Vec3 position = next->node().Position();
        // std::exchange yields the old position while storing the new one. For enemies 3 and 5
        // away in a straight line, the hops are 3 and 2.
        if (Distance(std::exchange(previous, position), position) > MAX_BOUNCE_DISTANCE) break;
        chain.Wait(hopSeconds);
        if (CharActor* link = next->actor.Get()) {
            chain.Append(tween::Sequence(*link).Call([&trail, link] {
                trail.SetPosition(link->centerPosition->Position());
                link->Zapped(false);
            }));
        }
    }
    chain.Wait(trailLingerSeconds).Call([&trail] { Gameplay().poolController->JunkObject(trailName, trail); });
}

// Builds the chain greedily. Each pass asks for the enemies around the last link, then takes them
// nearest first, measuring again from every newly chosen one. The next pass searches around the
// new end, so the chain can reach beyond `range` of this actor.
CharActor::BounceChain CharActor::GetNearbySortedEnemiesExceptSelf(bool excludeZapped, float range) const {
    constexpr int maxEnemyCount = MAX_BOUNCE_COUNT;
    BounceChain selected;
    // This actor is the starting point until the first enemy is chosen.
    const auto lastLink = [&] {
        return (selected.empty() ? node() : selected[selected.size() - 1]->node()).Position();
    };
    const auto isRuledOut = [&](const Ref<Enemy>& other) {
        return other == enemy || (excludeZapped && other->actor->isJustZapped) ||
               std::ranges::count(selected, other) > 0;
    };
    // Infinity puts enemies that are ruled out behind all others, so min picks one of them only if
    // nothing else is left, which the loop below prevents.
    const auto distanceFromLastLink = [&](const Ref<Enemy>& other) {
        return isRuledOut(other) ? infinity : TolmoExtensions::DistanceMagnitude(lastLink(), other->node().Position());
    };

    for (int pass = 0; pass < maxEnemyCount; ++pass) {
        const NearbyEnemies candidates = WorldController::EnemiesAround(lastLink(), range, maxEnemyCount);
        // all_of is true for an empty list, so this also keeps min from being called on no
        // candidates.
        while (!std::ranges::all_of(candidates, isRuledOut)) {
            selected.Add(std::ranges::min(candidates, {}, distanceFromLastLink));
            if (selected.size() > maxEnemyCount) return selected;
        }
    }
    return selected;
}

CharActor::SplashTargets CharActor::EnemiesInSplash(float radius, Ref<CharActor> except) const {
    SplashTargets found;
    for (const Collider* collider :
         Physics::OverlapSphere(centerPosition->Position(), radius, Layer::Enemy | Layer::BossPart, SPLASH_LIMIT)) {
        // Colliders without an actor, the excepted actor, non-enemies and the dead are dropped.
        const Ref<CharActor> other = collider->node().Find<CharActor>();
        if (other && other != except && other->enemy && !other->isDead()) found.Add(other);
    }
    return found;
}

void CharActor::HitByExplosiveBullet(Bullet& bullet) {
    // The tag names the empty call made at the end. While that call is pending, further explosions
    // on this actor are ignored.
    const CallTag lock(*this, EXPLOSIVE_EFFECT_ANIM_TAG);
    if (IsCallActive(lock)) return;

    const Blast blast = BlastOf(bullet);
    const bool isIncendiary = Carries(bullet, SpecialBulletEffect::HM47Explosion_FireSetting);
    // At least 1: a plain explosive bullet with damage 3 would give 0.6. A bazooka bullet with
    // damage 20 gives 40.
    const float damage = std::max(1.0f, blast.damageFactor * bullet.damage);
    for (const Ref<CharActor>& other : EnemiesInSplash(explosionRadius, bullet.lastHit)) {
        // The hit names no bullet, so GetHit rolls no headshot or critical for it, does not knock
        // back and steals no life.
        other->GetHit(damage, {.hitOwner = bullet.owner, .hittingObject = bullet.node()});
        if (isIncendiary) other->AffectedByFire();
    }
    if (isIncendiary) AffectedByFire();

    Gameplay().SpawnVfx(blast.vfxName, centerPosition->Position(), explosionVfxSeconds,
                        {.parent = Gameplay().world.Get(), .scale = blast.vfxScale, .usePooling = true});
    RootManager::audioManager->PlaySfx("Explosion");
    // The callback does nothing; its waiting time is the lock.
    CallAfter(*this, {}, explosionTime, {.tag = lock});
}
