/*
 * Carries a bullet from the pool through launch, bounces and splits, and back to the pool.
 * FromPool arms it, the caller fills in the shot, and Launch sets it moving with a time limit. A
 * bounce redirects the same bullet, while a split launches new ones that copy part of its state.
 * DestroyBullet ends each flight, and ForgetShot wipes what the shot has set, because the same
 * object will serve again.
 */
#include "game/combat/projectiles/Bullet.h"

#include "engine/anim/CatchUp.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/CharActor.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/PoolController.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/upgrades/UpgradeConstants.h"

namespace {

constexpr float shortestBounce = 0.1f;
/// How long a companion stays behind, so that what it has given off can fade.
constexpr float enhanceLingerSeconds = 2.5f;
/// By `BulletEffect`.
constexpr std::string_view enhanceNames[] = {"",
                                             "FireBulletEnhance",
                                             "FrostBulletEnhance",
                                             "PoisonBulletEnhance",
                                             "ElectricBulletEnhance",
                                             "ExplosiveBulletEnhance"};
// A new BulletEffect without a name here fails to compile instead of reading past the end of the
// table.
static_assert(std::size(enhanceNames) == enumCount<BulletEffect>);

std::string_view EnhanceName(BulletEffect effect) {
    return enhanceNames[static_cast<int>(effect)];
}

}  // namespace

Bullet& Bullet::FromPool(const std::string& prefabName, Vec3 position) {
    Node& object = Gameplay().poolController->Get(prefabName, position);
    // DestroyBullet takes the tag away, so a reused bullet has to get it back before it can hit.
    object.SetTag(tag);
    auto& bullet = object.Get<Bullet>();
    bullet.bulletPrefabName = prefabName;
    return bullet;
}

void Bullet::OnCreate() {
    rigidbody = node().Find<RigidBody>();
    if (!rigidbody) rigidbody = node().Add<RigidBody>();
    rigidbody->useGravity = false;
}

void Bullet::Launch(float speed, float longestFlight) {
    rigidbody->SetVelocity(node().Forward() * speed);
    // At the default speed of 45 and limit of 2 seconds, an unhindered bullet flies 90 units.
    CallAfter(*this, [this] { DestroyBullet(); }, longestFlight, {.tag = PoolController::JunkTag(node())});
}

void Bullet::SeenLeavingFrom(Vec3 place) {
    if (look) look->StartFrom(place);
}

void Bullet::AddEnhance(BulletEffect effect) {
    // The effect is remembered because ReleaseEnhance needs the same name to give the companion
    // back to the right pool.
    bulletEnhanceEffect = effect;
    bulletEnhance = Gameplay().poolController->Get(EnhanceName(effect), node().Position());
    bulletEnhance->SetRotation(node().Rotation());
    bulletEnhance->SetParent(&node());
}

Enemy* Bullet::enemyTarget() const {
    return guidedTarget ? guidedTarget->FindInParents<Enemy>() : nullptr;
}

void Bullet::BounceToNextEnemyIfCan(const CharActor& fromActor) {
    // The bounce starts at the character last bounced to, or at fromActor the first time, but
    // keeps the bullet's own height.
    const Vec3 start = WithY((lastBounce ? *lastBounce : fromActor).node().Position(), node().Position().y);
    const Enemy* next = TakeNextEnemy();
    const Vec3 way = next ? next->node().Position() - start : Vec3(0);
    // Height counts toward the greatest distance but not toward the least. An enemy almost
    // straight above or below would leave no usable level direction.
    if (!next || Length(way) >= CharActor::MAX_BOUNCE_DISTANCE || Length(Flat(way)) < shortestBounce) {
        DestroyBullet();
        return;
    }
    lastBounce = next->actor;
    // With a diminisher of 0.3, a damage of 100 falls to 70 and then 49, but never below 1.
    damage = std::max((1 - UpgradeConstants::UPGRADE_RICOCHET_DAMAGE_DIMINISHER) * damage, 1.0f);
    // Order matters: LookAt works from the new position, and the velocity follows from the new
    // facing.
    node().SetPosition(start);
    node().LookAt(lastBounce->centerPosition->Position());
    rigidbody->SetVelocity(node().Forward() * SPEED);
}

Enemy* Bullet::TakeNextEnemy() {
    // The projection takes the first reference that still points to an enemy; those that have gone
    // null are passed over.
    const auto found = std::ranges::find_if(nextEnemies, &Ref<Enemy>::Get);
    if (found == nextEnemies.end()) return nullptr;
    Enemy* enemy = found->Get();
    nextEnemies.erase(found);
    return enemy;
}

void Bullet::EjectBulletIfCan() {
    for (int i = 0; i < ejectingBulletCount; ++i) SpawnBulletWithDirection(Rng().Range(0.0f, 360.0f));
    EjectCircular(circularEjectingBulletCount);
}

void Bullet::EjectCircular(int count) {
    // Four bullets leave at 0, 90, 180 and 270 degrees. A count of 0 skips the loop, and with it
    // the division.
    for (int i = 0; i < count; ++i)
        SpawnBulletWithDirection(360.0f / static_cast<float>(count) * static_cast<float>(i));
}

// The eject counts, effect lists and bounce targets are not handed on, so a split bullet does not
// split again.
void Bullet::SpawnBulletWithDirection(float y) {
    if (bulletPrefabName.empty()) return;
    Bullet& split = FromPool(bulletPrefabName, node().Position());
    split.node().SetEulerAngles({0, y, 0});
    split.owner = owner;
    split.ownerTurret = ownerTurret;
    split.damage = damage;
    split.attackCd = attackCd;
    split.knockbackMultiplier = knockbackMultiplier;
    split.aoeDamageRadius = aoeDamageRadius;
    split.hp = hp;
    split.explosionTriggeringDeathLevel = explosionTriggeringDeathLevel;
    split.hitVfxName = hitVfxName;
    split.hitSfxName = hitSfxName;
    split.lastHit = lastHit;
    split.lastBounce = lastBounce;
    split.type = type;
    split.Launch();
}

void Bullet::DestroyBullet() {
    node().SetTag(Node::untagged);
    ReleaseEnhance();
    // This has to come before ForgetShot, which resets the type.
    if (type == BulletType::GuidedBullet) std::erase(Gameplay().guidedBullets, Ref(*this));
    if (bulletPrefabName.empty()) {
        Destroy(node());
        return;
    }
    ForgetShot();
    Gameplay().poolController->JunkObject(bulletPrefabName, node());
}

void Bullet::ReleaseEnhance() {
    // Clearing the member first means the next shot of this bullet cannot touch a companion that
    // is still fading.
    const Ref<Node> enhance = std::exchange(bulletEnhance, nullptr);
    if (!enhance) return;
    // Moved to the world, the companion stays behind when the bullet's node goes to the pool or is
    // destroyed.
    enhance->SetParent(Gameplay().world.Get());
    StopEffects(*enhance);
    // Small enough for std::function to hold in place; the call only runs while its owner, the companion, exists.
    const auto junk = [companion = enhance.Get(), effect = bulletEnhanceEffect] {
        Gameplay().poolController->JunkObject(EnhanceName(effect), companion);
    };
    // The companion owns this call, not the bullet, which may be flying again within those 2.5
    // seconds.
    CallAfter(enhance, junk, enhanceLingerSeconds, {.tag = PoolController::JunkTag(*enhance)});
}

// A field set for one shot needs a reset here, or the next shot inherits it. The prefab name is
// kept, as DestroyBullet still needs it as the pool key.
void Bullet::ForgetShot() {
    owner = lastHit = lastBounce = nullptr;
    ownerTurret = {};
    guidedTarget = nullptr;
    type = BulletType::Bullet;
    damage = attackCd = knockbackMultiplier = aoeDamageRadius = 0;
    explosionTriggeringDeathLevel = ejectingBulletCount = circularEjectingBulletCount = 0;
    hp = 1;
    nextEnemies.clear();
    bulletEffects.clear();
    specialBulletEffects.clear();
}
