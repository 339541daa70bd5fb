/*
 * Deals damage and effects to whoever stands within a radius. Most attacks ask EnemiesAround for
 * their victims, which serves the player's side; ExplodeArea searches the colliders itself,
 * because an explosion may hurt either side. Weapon abilities are looked up through WeaponOf and
 * come to nothing when the weapon or ability is missing. EffectStrikeOn alone spreads its damage
 * over time, with a delayed StrikeOnce for each portion.
 */
#include "engine/physics/Physics.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharEquipment.h"
#include "game/combat/HPBarController.h"
#include "game/combat/Player.h"
#include "game/combat/weapons/WeaponOblivion.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/AudioManager.h"
#include "game/enemies/Enemy.h"
#include "game/run/CameraManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/world/ExplosiveEntity.h"
#include "game/run/world/WorldController.h"

namespace {

struct Reach {
    float radius;
    int maxEnemyCount;
};

constexpr Reach iceBlast{8, 10};
constexpr Reach fireNova{12, 20};
constexpr Reach forkedLightning{8, 4};
constexpr Reach swordHit{3, 10};
constexpr int maxStrikeVictims = 50;
constexpr int maxExplosionColliders = 20;

constexpr int forkedLightningLevel = 2;
constexpr int largeVoidLevel = 3;
/// Enough for the last particle of any effect.
constexpr float effectSeconds = 5;

// Null for a missing actor, missing equipment or an empty hand. A dynamic_cast passes null
// through, so callers need to check only its result.
Weapon* WeaponOf(Ref<CharActor> actor) {
    return actor && actor->equipment ? actor->equipment->rightHandWeapon.Get() : nullptr;
}

// Adds an enemy that the search left out, without striking it twice if it was found. The list may
// thus grow one beyond the search's limit.
void Include(NearbyEnemies& enemies, Ref<Enemy> enemy) {
    if (enemy && std::ranges::find(enemies, enemy) == enemies.end()) enemies.Add(enemy);
}

void Blast(CharActor& actor, const Explosion& explosion) {
    // The actor's side decides which of the two permissions counts, so an explosion can be made to
    // spare either.
    const bool canHit = actor.IsBelongToPlayer() ? explosion.canHitPlayer : explosion.canHitEnemy;
    if (!canHit || actor.isDead() || (actor.enemy && actor.enemy->IsImmuneToSpecialAttacks())) return;

    // Casts across from Enemy to its second base. For the player there is no enemy, the cast gives
    // null, and the ordinary hit follows.
    if (auto* explosive = dynamic_cast<ExplosiveEntity*>(actor.enemy.Get())) {
        // The mark is set before the death, so neither a second collider nor a blast caused by
        // that death can set the object off again.
        if (!std::exchange(explosive->willExplode, true)) actor.enemy->Die(true);
    } else if (actor.hpBarController) {
        // As a share, 0.3 takes 60 from a victim with 200 maximum hit points; otherwise the number
        // is the damage itself.
        const float damage = explosion.damage * (explosion.isDamagePercentage ? actor.hpBarController->maxHp : 1);
        actor.GetHit(damage, {.hitOwner = explosion.explosionOwner, .hittingObject = explosion.explodingObject});
    }
}

void StrikeOnce(Vec3 pos, const Strike& strike) {
    // Asked again for each portion, since the game may have ended after the strike was ordered.
    if (!Gameplay().IsInGame()) return;
    // 100 in four portions makes 25 each. A count of 0 never gets here, as no portion is then
    // scheduled.
    const float damage = strike.totalDamage / static_cast<float>(strike.dmgCount);
    for (const Ref<Enemy>& enemy :
         WorldController::EnemiesAround(pos, strike.scale * strike.radius, maxStrikeVictims)) {
        // A strike without damage still goes on to apply its bullet effect.
        if (damage > 0) enemy->actor->GetHit(damage, {.hitOwner = Gameplay().player->actor});
        if (strike.bulletEffect != BulletEffect::None) enemy->actor->HitByBulletEffect(nullptr, strike.bulletEffect);
    }
}

}  // namespace

void WorldController::ExplodeArea(Vec3 pos, const Explosion& explosion) {
    if (!Gameplay().world || !Gameplay().IsInGame()) return;
    const LayerMask victims = Layer::Enemy | Layer::Player | Layer::BossPart;
    // The limit is on colliders, so a victim with several of them takes up several places.
    for (const Collider* collider : Physics::OverlapSphere(pos, explosion.radius, victims, maxExplosionColliders)) {
        // The collider may sit on a part below the actor's node, as with a boss, so the search
        // goes up through the parents.
        if (auto* actor = collider->node().FindInParents<CharActor>()) Blast(*actor, explosion);
    }
    Gameplay().SpawnVfx(explosion.explosionPrefabName, pos, effectSeconds);
    if (explosion.sfxOn) RootManager::audioManager->PlayGunShotSound("Explosion", 2.5f);
    if (explosion.shakeCamera) RootManager::cameraManager->CameraShake(3, 0.7f, 2.5f, false);
}

void WorldController::IceBlastOn(CharActor& actor, Ref<CharActor> hitOwner, float damage) {
    Gameplay().SpawnVfx("IceBlast", actor.centerPosition->Position(), 2);
    for (const Ref<Enemy>& enemy : EnemiesAround(actor.node().Position(), iceBlast.radius, iceBlast.maxEnemyCount)) {
        enemy->actor->AffectedByFrost();
        enemy->actor->GetHit(damage, {.hitOwner = hitOwner});
    }
}

void WorldController::FireNovaFrom(CharActor& actor, float radiusPercentage, float damage) {
    Gameplay().SpawnVfx("FireNova", actor.centerPosition->Position(), 2, {.scale = radiusPercentage});
    const Weapon* weapon = WeaponOf(actor);
    // The percentage is a plain factor: 1.5 makes the radius 12 * 1.5 = 18 and scales the effect
    // alike.
    const float radius = fireNova.radius * radiusPercentage;
    for (const Ref<Enemy>& enemy : EnemiesAround(actor.node().Position(), radius, fireNova.maxEnemyCount)) {
        // Immune enemies still burn and take the damage; they are only not pushed back.
        const bool isPushed = !enemy->IsImmuneToSpecialAttacks();
        enemy->actor->AffectedByFire();
        enemy->actor->GetHit(damage, {.hitOwner = actor,
                                      .hittingObject = weapon ? &weapon->node() : nullptr,
                                      .knockBackMultiplier = isPushed ? 1.0f : 0.0f,
                                      .forceKnockback = isPushed});
    }
}

void WorldController::SwordRaiseAround(CharActor& actor, float damage) {
    const Weapon* weapon = WeaponOf(actor);
    if (!weapon) return;
    // One enemy within the weapon's reach is enough to place the blow. It may be immune, since the
    // default filter lets those through.
    const auto nearest = EnemiesAround(actor.node().Position(), weapon->range(), 1);
    if (nearest.empty()) return;

    const Vec3 center = nearest[0]->node().Position();
    Gameplay().SpawnVfx("SwordHit", center, 3);
    auto victims = EnemiesAround(center, swordHit.radius, swordHit.maxEnemyCount, {.excludeImmuneEnemies = true});
    // The second search leaves out immune enemies, so the one the blow was aimed at has to be put
    // back if it is immune.
    Include(victims, nearest[0]);
    for (const Ref<Enemy>& enemy : victims)
        enemy->actor->GetHit(damage, {.hitOwner = actor, .hittingObject = weapon->node()});
}

void WorldController::CreateVoidOn(CharActor& actor, Ref<CharActor> voidOwner) {
    auto* weapon = dynamic_cast<WeaponOblivion*>(WeaponOf(voidOwner));
    const WeaponAbility* ability = weapon ? weapon->Ability(SpecialBulletEffect::Void) : nullptr;
    if (!ability) return;
    // Only level 3 gives the large zone, lasting 5 seconds at 1.5 times the size; every other
    // level gives 3 seconds at normal size.
    const bool isLarge = ability->abilityLevel == largeVoidLevel;
    weapon->VoidCreated(
        Gameplay().SpawnVfx("VoidZone", actor.node().Position(), isLarge ? 5 : 3, {.scale = isLarge ? 1.5f : 1}));
}

void WorldController::LightningStrikeOn(CharActor& actor, Ref<CharActor> lightningOwner, float damage) {
    const auto* weapon = dynamic_cast<RangedWeapon*>(WeaponOf(lightningOwner));
    const WeaponAbility* ability = weapon ? weapon->Ability(SpecialBulletEffect::LightningStrike) : nullptr;
    if (!ability) return;

    const auto strike = [&](CharActor& victim) {
        Gameplay().SpawnVfx("LightningStrike", victim.node().Position(), 1, {.scale = 1.5f});
        victim.GetHit(damage, {.hitOwner = lightningOwner});
    };
    if (ability->abilityLevel < forkedLightningLevel) return strike(actor);

    auto victims = EnemiesAround(actor.node().Position(), forkedLightning.radius, forkedLightning.maxEnemyCount);
    // The struck actor must be hit even if the search missed it or filled up with others.
    Include(victims, actor.enemy);
    for (const Ref<Enemy>& enemy : victims) strike(*enemy->actor);
}

void WorldController::EffectStrikeOn(std::string_view effectName, Vec3 pos, const Strike& strike) {
    if (!Gameplay().IsInGame()) return;
    // With a delay of 0.5, an interval of 0.2 and three portions, the damage falls at 0.5, 0.7 and
    // 0.9 seconds, and the effect goes at 0.5 + 0.6 + 5 = 6.1. It therefore outlives its last
    // portion, which it must, as the calls are bound to it.
    const auto timeOf = [&](int portion) { return strike.dmgDelay + static_cast<float>(portion) * strike.dmgInterval; };
    Node& effect = Gameplay().Spawn(effectName, pos);
    effect.SetLocalScale(strike.scale);
    Destroy(effect, timeOf(strike.dmgCount) + effectSeconds);
    // Bound to the effect, so that no portion is left over for the next world.
    for (int i = 0; i < strike.dmgCount; ++i) CallAfter(effect, [=] { StrikeOnce(pos, strike); }, timeOf(i));
}
