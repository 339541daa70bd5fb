#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/core/stats/Abilities.h"

class CatchUp;
class CharActor;
class Enemy;
class RigidBody;
class Turret;

enum class BulletType { Bullet, GuidedBullet };

/// A projectile that is launched once and carries its damage and effects to whatever it touches. The `CharInteractor`
/// that it touches applies the hit, then has it split, bounce or go away. It belongs to the world while it flies, and
/// to the pool afterwards if it has a `bulletPrefabName`.
class Bullet : public Behaviour {
public:
    static constexpr float SPEED = 45;
    /// Only an object with this tag hits.
    static constexpr std::string_view tag = "Bullet";

    Ref<CharActor> owner;
    Ref<Turret> ownerTurret;
    float damage = 0;
    /// The knock-back multiplier of a hit, unless `knockbackMultiplier` is above 0.
    float attackCd = 0;
    float knockbackMultiplier = 0;
    float aoeDamageRadius = 0;
    /// Hits left.
    int hp = 1;
    int explosionTriggeringDeathLevel = 0;
    // Bullets that split off at each hit: in random directions, and evenly all around.
    int ejectingBulletCount = 0;
    int circularEjectingBulletCount = 0;
    std::vector<BulletEffect> bulletEffects;
    std::vector<SpecialBulletEffect> specialBulletEffects;
    std::string hitVfxName;
    std::string hitSfxName;

    Ref<CharActor> lastHit;
    /// Whom the last bounce was aimed at.
    Ref<CharActor> lastBounce;
    /// Whom it will bounce to, in order.
    std::vector<Ref<Enemy>> nextEnemies;

    BulletType type = BulletType::Bullet;
    /// The point that a guided bullet steers to.
    Ref<Node> guidedTarget;

    /// Its key in the pool. Without one it is destroyed when it goes away, and does not split.
    std::string bulletPrefabName;
    Ref<RigidBody> rigidbody;
    /// The child that it is drawn on, which may be seen leaving from elsewhere than it starts; none for a bullet drawn
    /// on its own node.
    Ref<CatchUp> look;

    Bullet() { ForgoFrameHooks(); }

    /// An armed bullet from the pool, at rest.
    static Bullet& FromPool(const std::string& prefabName, Vec3 position);

    /// Sends it off along its facing. It goes away by itself if it hits nothing in that time.
    void Launch(float speed = SPEED, float longestFlight = 2);
    /// Draws it leaving from `place` while it starts where it is, as from the muzzle of a figure drawn still turning.
    void SeenLeavingFrom(Vec3 place);
    /// Lets the pooled companion that shows this effect ride on it.
    void AddEnhance(BulletEffect effect);

    /// The enemy that `guidedTarget` is part of, or null.
    Enemy* enemyTarget() const;

    /// Goes away if there is nobody near enough to bounce to.
    void BounceToNextEnemyIfCan(const CharActor& fromActor);
    void EjectBulletIfCan();
    void EjectCircular(int count);
    /// Ends the flight; call it only once for each.
    void DestroyBullet();

private:
    void OnCreate() override;

    Enemy* TakeNextEnemy();
    void SpawnBulletWithDirection(float y);
    void ReleaseEnhance();
    void ForgetShot();

    Ref<Node> bulletEnhance;
    BulletEffect bulletEnhanceEffect = BulletEffect::None;
};
