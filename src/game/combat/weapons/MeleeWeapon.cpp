/*
 * Swings a melee weapon and settles whom the blow hits. UpdateWeaponState starts HitTo when the
 * weapon is armed and then blocks further swings through `isInHitDelay`. HitTo waits a frame and
 * puts the trail and the impact on timers. Strike looks for victims anew at the impact, so the
 * blow hits those standing there then, not those who stood there when the swing began.
 */
#include "game/combat/weapons/MeleeWeapon.h"

#include "engine/physics/Physics.h"
#include "engine/render/sprites/TrailRenderer.h"
#include "game/combat/CharActor.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/RootManager.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/AudioManager.h"

namespace {

/// No target is in reach from farther than this many times the range.
constexpr float farthestReach = 1.5f;

// The trail shows between these shares of the time up to the impact.
constexpr float trailStartShare = 1 / 1.5f;
// With the impact at 0.5 seconds the trail shows from about 0.33 to 0.43.
constexpr float trailEndShare = 1 / 1.15f;

// The damage factor of anyone but the player is a base and the chapter's strength.
constexpr float bareHandBase = 0.75f;
constexpr float armedBase = 0.2f;
constexpr float armedShare = 0.5f;
constexpr float bossMultiplier = 2;

Overlaps CharactersAround(Vec3 center, float radius) {
    constexpr LayerMask characters = Layer::Player | Layer::Enemy | Layer::NonCollidingEnemy | Layer::BossPart;
    constexpr int mostColliders = 20;
    return Physics::OverlapSphere(center, radius, characters, mostColliders);
}

}  // namespace

// The damage stat is added after the boss's doubling, so it is not doubled itself. For an armed
// boss that is no zombie, at a chapter strength of 1, the halved damage is multiplied by (1 + 0.2)
// * 2 = 2.4 plus the stat. Without an owner no factor applies.
float MeleeWeapon::GetAdjustedDamage() const {
    float damage = GetBaseDamage() * qualityAndLevelDmgMultiplier;
    if (!owner) return damage;
    const float damageStat = owner->stats.GetStat(StatType::Damage);
    if (owner->isPlayer()) return damage * (RageMultiplier() + damageStat);

    const bool isBareHand = weaponType() == WeaponType::ZombieHand;
    if (!isBareHand) damage *= armedShare;
    if (owner->isZombie()) damage *= RemoteConfigsLoader::BalanceConfig().DamageMultiplier;
    const float strength = ChapterStrength() + (isBareHand ? bareHandBase : armedBase);
    return damage * (strength * (owner->isInGameBoss() ? bossMultiplier : 1) + damageStat);
}

Vec3 MeleeWeapon::AheadOfOwner(float distance) const {
    return owner->node().Position() + owner->node().Forward() * distance;
}

bool MeleeWeapon::CanHitEnemy() const {
    if (!currentTarget) return false;
    const Node& target = currentTarget->node();
    // Spares the sphere query for distant targets and also limits it: with a range of 2 it cuts
    // off at 3, though the player's sphere would reach 1.35 + 2 = 3.35.
    if (!TolmoExtensions::IsCloseTo(owner->node().Position(), target.Position(), farthestReach * range())) return false;

    const float ahead = owner->isPlayer() ? HIT_PLAYER_DETECT_DISTANCE_FROM_CHAR : HIT_ENEMY_DETECT_DISTANCE_FROM_CHAR;
    // The collider must sit on the target's own node; one on a child node does not count.
    return std::ranges::any_of(CharactersAround(AheadOfOwner(ahead), range()),
                               [&](const Collider* collider) { return &collider->node() == &target; });
}

float MeleeWeapon::SwingSeconds() const {
    return attackCd() * (owner->isPlayer() ? GetFireRateMultiplier() : 1);
}

void MeleeWeapon::UpdateWeaponState(bool forced) {
    state = forced || CanAttack() ? MeleeWeaponState::Hit : MeleeWeaponState::Idle;
    if (state == MeleeWeaponState::Idle || isInHitDelay) return;

    Start(HitTo(currentTarget));
    isInHitDelay = true;
    const float cooldown = SwingSeconds() / owner->frostEffectSpeedMultiplier();
    // An `attackCd` of 0.3 still blocks the next swing for 0.5 seconds. Frost lengthens the wait:
    // at a speed multiplier of 0.5, a swing of 1 second re-arms after 2.
    CallAfter(*this, [this] { isInHitDelay = false; }, std::max(cooldown, HIT_TIME));
}

// The target is held by value, because `currentTarget` may change before the blow lands.
Routine MeleeWeapon::HitTo(Ref<CharActor> target) {
    co_await NextFrame();
    const float impactDelay = std::min(SwingSeconds(), HIT_TIME);
    owner->HitStarted();
    if (trail) ShowTrail(impactDelay);
    CallAfter(*this, [this, target] { Strike(target); }, impactDelay);
    RootManager::audioManager->PlayGunShotSound(Kind().sfxHitName);
}

void MeleeWeapon::ShowTrail(float impactDelay) {
    CallAfter(*this, [this] { trail->isEmitting = true; }, impactDelay * trailStartShare);
    CallAfter(*this, [this] { trail->isEmitting = false; }, impactDelay * trailEndShare);
}

void MeleeWeapon::Strike(Ref<CharActor> target) {
    // Asked at the impact, since the owner may have died or the target vanished during the swing.
    if (owner->isDead() || !target) return;
    FindVictims();
    if (const auto found = std::ranges::find(victims, target); found != victims.end()) {
        // Brings the intended target to the front so that the cut below cannot drop it; the others
        // keep their order. With a penetration of 1, the victims A, B, T become T, A, B, and T and
        // A are hit.
        std::rotate(victims.begin(), found, found + 1);
    }
    victims.resize(std::min<std::size_t>(victims.size(), Penetration() + 1));

    const float damage = GetAdjustedDamage();
    for (const Ref<CharActor>& victim : victims) victim->GetHit(damage, {.hitOwner = owner, .hittingObject = node()});
    owner->HitEnded();
}

void MeleeWeapon::FindVictims() {
    victims.clear();
    for (const Collider* collider : CharactersAround(AheadOfOwner(HIT_DMG_DISTANCE_FROM_CHAR), range())) {
        auto* actor = collider->node().Find<CharActor>();
        // Sides are compared, not kinds, so hired soldiers do not hit the player, nor enemies one
        // another.
        if (actor && actor->IsBelongToPlayer() != owner->IsBelongToPlayer()) victims.emplace_back(actor);
    }
}
