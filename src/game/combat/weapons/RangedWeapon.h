#pragma once

#include <optional>

#include "game/combat/weapons/Weapon.h"

class Bullet;
class DangerZoneController;
class Enemy;
class ModelRenderer;
class ParticleEffect;
class TrailRenderer;

enum class RangedWeaponState { Idle, Shoot, Reload };

/// A weapon that shoots or is thrown: it keeps a magazine and attacks once per cooldown while it has a target. It has
/// one source file for each heading below.
class RangedWeapon : public Weapon {
public:
    /// How long the player holds the firing pose after a burst.
    float afterShootDelay = 1;
    /// Of a thrown weapon, in flight.
    Ref<TrailRenderer> trailRenderer;
    /// Bullets start from its node.
    Ref<ParticleEffect> muzzleVfx;

    RangedWeaponState state = RangedWeaponState::Idle;
    /// Aimed at in place of the target's center.
    std::optional<Vec3> targetAttackPos;
    int currentAmmo = 0;
    /// Marks where this weapon, thrown by an enemy, will land.
    Ref<DangerZoneController> dangerZone;

    explicit RangedWeapon(WeaponType weaponType) : Weapon(weaponType) {}

    float reloadCd() const { return Kind().reloadCd; }
    bool isThrowableParabolic() const { return Kind().isThrowableParabolic; }
    bool IsShotgun() const { return Kind().isShotgun; }

    // State

    void Equipped() override { UpdateAmmoCount(); }
    void UpdateAmmoCount() override { currentAmmo = GetAmmoCount(); }
    bool IsIdleAtTheMoment() const override { return state == RangedWeaponState::Idle && !isInShootDelay; }
    float GetBaseDamage() const override;
    float GetAdjustedDamage() const override;
    float GetAdjustedAttackCd() const;
    void CancelReload();
    /// Whether the owner faces the target closely enough to shoot.
    bool IsCharParallelToEnemy() const;

    // Volley

    /// A crossfire volley fans out and pierces.
    virtual void FireTo(CharActor& target, bool isCrossfire);
    /// `abilityTag` names the lock of a timed ability.
    bool CanUseAbility(const CommonWeaponAbility& ability, std::string_view abilityTag);

    // Throw

    /// Throws a copy, or the weapon itself when an upgrade has made it.
    void ThrowTo(CharActor& target);
    /// Ends a thrown weapon's flight.
    virtual void DoOnProjectileEnd(Vec3 contactPoint);

protected:
    /// Noted at the throw, because the thrower may be gone when it lands.
    struct Payload {
        float damage = 0;
        bool isOnPlayerSide = false;
    };

    void Started() override;
    void Updated() override { ReloadIfNecessary(); }
    void FixedUpdated() override { UpdateWeaponState(); }

    Payload payload;

private:
    struct Volley;

    bool NeedsReload() const;
    void ReloadIfNecessary();
    void PlayReloadSounds(float seconds);
    void UpdateWeaponState();
    bool IsAimed() const;
    void Shoot();
    void CeaseFire();
    float OwnerDamageFactor() const;

    bool PassesTrigger(const WeaponAbility& ability) override;
    Vec3 AimPointAt(const CharActor& target) const;
    Volley PlanVolley(CharActor& target, bool isCrossfire);
    void FireBullet(const Volley& volley, int index);
    void Arm(Bullet& bullet) const;
    void SetDamageOf(Bullet& bullet, const Volley& volley, int index) const;
    void AddBulletEffectsTo(Bullet& bullet);
    void AddAbilitiesTo(Bullet& bullet, bool isCrossfire);
    void ApplyAbilitiesOnFireIfCan();
    void Crossfire();
    void PlayShotSounds(float othersVolume);

    /// Leaves the thrower's hand at `hand`.
    RangedWeapon& TakeProjectile(Vec3 hand);
    void Lob(RangedWeapon& projectile, Vec3 landing) const;
    void Hurl(RangedWeapon& projectile) const;
    void EndFlight();

    Ref<ModelRenderer> renderer;
    /// Shots fired, for the abilities that recur.
    int bulletCounter = 0;
    bool isInShootDelay = false;
    bool isInAfterShootDelay = false;
    bool isJustShooted = false;
};
