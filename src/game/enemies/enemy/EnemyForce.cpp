/*
 * Moves an enemy by outside force and deals the damage it does by touch or over an area. A
 * knock-back is only recorded, as a direction, an end time and a push per frame, and
 * KnockBackIfCan plays it out through the pathfinder. A throw instead takes the body away from
 * physics and gives it to a tween until Land hands it back. Both damage paths strike only actors
 * on the player's side.
 */
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharMovement.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/TolmoExtensions.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"

namespace {

/// One that is slowed further than this is held fast.
constexpr float leastYieldingSpeed = 0.25f;
constexpr float strongestBaseKnockBack = 1.25f;
constexpr float longestKnockBackSeconds = 0.2f;
/// Metres a frame.
constexpr float strongestKnockBackForce = 0.2f;
constexpr float strengthPerSecond = 2.5f;
constexpr float strengthPerForce = 3;

constexpr float groundProbeHeight = 12;
constexpr float groundProbeLength = 15;
constexpr float throwHeight = 1;
constexpr float throwSeconds = 0.5f;
constexpr float settleSeconds = 0.3f;

// Of the weapon's damage.
constexpr float contactShare = 0.5f;
constexpr float jumpContactShare = 0.25f;
constexpr float rushContactShare = 0.75f;

// The probe starts 12 above the point and reaches 15 down, so it finds ground from 12 above to 3
// below it. Without a hit, or off the grid's ground, the nearest grid node stands in.
Vec3 GroundNear(Vec3 point) {
    const RayHits hits =
        Physics::RaycastAll({point + axis::up * groundProbeHeight, axis::down}, groundProbeLength, Layer::Ground);
    // The land goes on beyond the grid, but one who came down there would be fenced out.
    const NavGrid& grid = *Gameplay().grid;
    const bool canLand = !hits.empty() && grid.Map().HasGroundAt(ToGround(point));
    return canLand ? hits[hits.size() - 1].point : grid.NearestNode(point);
}

// The side is asked of the actor and not read from the layer, because the area query also covers
// the enemy layer. A collider without an actor gives null.
CharActor* PlayerSideActorOf(const Collider& collider) {
    auto* actor = collider.node().Find<CharActor>();
    return actor && actor->IsBelongToPlayer() ? actor : nullptr;
}

// With 40 damage a touch costs 20, or 10 during a jump attack and 30 during a rush. The wind-up
// counts as part of the attack, since the flag is raised before it.
float ContactShareOf(const Enemy& enemy) {
    if (!enemy.isCustomAttackInProgress) return contactShare;
    if (enemy.attackType == ZombieAttackType::Jump) return jumpContactShare;
    return enemy.attackType == ZombieAttackType::Rush ? rushContactShare : contactShare;
}

}  // namespace

void Enemy::KnockBack(float baseMultiplier, float multiplier, Vec3 dir) {
    if (isBoss || isInGameBoss || !pathfinder || !isZombie() || speedMultiplier < leastYieldingSpeed) return;
    // The cap holds for the base alone, so the multiplier can still lift the strength above it. A
    // strength of 0.3 pushes for 0.12 seconds by 0.1 a frame; one of 1.25 reaches both limits, 0.2
    // and 0.2, before the balance factor.
    const float strength = std::min(strongestBaseKnockBack, baseMultiplier) * multiplier;
    knockBackDir = dir;
    knockBackEnd = Time::Now() + std::min(longestKnockBackSeconds, strength / strengthPerSecond);
    knockBackForce = std::min(strongestKnockBackForce, strength / strengthPerForce) *
                     RemoteConfigsLoader::BalanceConfig().SpeedMultiplier;
}

void Enemy::KnockBackIfCan() {
    // The push is a distance per call, not scaled by frame time, so a clock that stands still has
    // to be ruled out separately.
    if (Time::Now() < knockBackEnd && Time::Scale() > 0) MoveTo(knockBackDir, knockBackForce);
}

void Enemy::MoveTo(Vec3 dir, float force) {
    if (pathfinder) pathfinder->Move(Flat(dir) * force);
}

void Enemy::Jump(Vec3 dir, float dist) {
    if (!rigidbody || isDead()) return;
    // Two throws of one body at once would drag it to and fro.
    CutCustomMoveShort();
    // During a throw the body carries the throw's own constraints; saving those would lose the
    // ones to be restored after landing.
    if (!thrown.IsActive()) heldBeforeThrow = rigidbody->Constraints();
    if (movement) movement->SetEnabled(false);
    rigidbody->SetKinematic(true);
    rigidbody->SetConstraints(Freeze::HeightAndRotation);
    thrown = tween::Jump(node(), GroundNear(node().Position() + dir * dist), throwHeight, 1, throwSeconds)
                 .OnComplete([this] { Land(); });
}

void Enemy::Land() {
    if (isDead()) return;
    rigidbody->SetKinematic(false);
    if (movement) movement->SetEnabled(true);
    // The constraints are copied into the callback, so a later change of heldBeforeThrow does not
    // reach a settling already under way.
    const auto settle = [this, held = heldBeforeThrow] {
        if (!isDead()) rigidbody->SetConstraints(held);
    };
    CallAfter(*this, settle, settleSeconds);
}

/// A move of its own that sets out while it is thrown takes the body over where it is.
void Enemy::CutThrowShort() {
    if (!thrown.IsActive()) return;
    thrown.Kill();
    Land();
}

void Enemy::DamageNearby(Vec3 centerPos, float radius, float damage, BulletEffect effect) {
    DamageNearby(centerPos, radius, damage, effect, {.hitOwner = actor, .hittingObject = node()});
}

// Needs no enemy of its own: the poison glob calls it with a hit made at the time of the spit,
// even when the spitter has died since.
void Enemy::DamageNearby(Vec3 centerPos, float radius, float damage, BulletEffect effect, const Hit& hit) {
    for (Collider* collider :
         Physics::OverlapSphere(centerPos, radius, Layer::Enemy | Layer::Player | Layer::BossPart)) {
        CharActor* victim = PlayerSideActorOf(*collider);
        if (!victim) continue;
        if (effect == BulletEffect::Fire) victim->AffectedByFire();
        if (effect == BulletEffect::Frost) victim->AffectedByFrost();
        if (effect == BulletEffect::Poison) victim->AffectedByPoison();
        victim->GetHit(damage, hit);
    }
}

void Enemy::OnContactEnter(const Contact& contact) {
    // Without a weapon there is no damage to take a share of, so the touch does nothing.
    if (!(isZombie() || isInGameBoss) || isDead() || !Weapon()) return;
    if (CharActor* victim = PlayerSideActorOf(contact.other)) {
        victim->GetHit(Damage() * ContactShareOf(*this), {.hitOwner = actor, .hittingObject = node()});
    }
}
