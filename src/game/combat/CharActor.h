#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/tween/TweenHandle.h"
#include "game/combat/Hit.h"
#include "game/core/stats/ActorStats.h"

class CharAnimator;
class CharEquipment;
class CharMovement;
class Enemy;
class HPBarController;
class HolySpearController;
class ImmunityShieldController;
class MeleeWeapon;
class ModelRenderer;
class RangedWeapon;
class RigidBody;

/// On the root of every combatant: its stats and status effects, and the one door through which all damage comes. The
/// player is the actor without an `Enemy`. Its source files are in actor/, one for each heading below.
class CharActor : public Behaviour {
public:
    static constexpr float INITIAL_PLAYER_HP = 100;
    static constexpr float BASE_ENEMY_HP = 60;
    static constexpr float PARAGON_HP_MULTIPLIER = 1.35f;
    static constexpr float PARAGON_WEAK_HP_MULTIPLIER = 1.2f;
    static constexpr float CRITICAL_MULTIPLIER = 1.5f;
    static constexpr float TALENTED_CRITICAL_MULTIPLIER = 2;
    /// Of one hop of a ricochet or a chain of zaps.
    static constexpr float MAX_BOUNCE_DISTANCE = 10;
    static constexpr int MAX_BOUNCE_COUNT = 3;
    // The words of the actor's status timers.
    static constexpr std::string_view FIRE_EFFECT_ANIM_TAG = "fire_bullet_effect";
    static constexpr std::string_view FROST_EFFECT_ANIM_TAG = "frost_bullet_effect";
    static constexpr std::string_view POISON_EFFECT_ANIM_TAG = "poison_bullet_effect";
    /// Of the lock that keeps an explosive splash from centring on the actor again at once.
    static constexpr std::string_view EXPLOSIVE_EFFECT_ANIM_TAG = "explosive_bullet_effect";
    static constexpr int SPLASH_LIMIT = 20;
    using SplashTargets = QueryResults<Ref<CharActor>, SPLASH_LIMIT>;
    using BounceChain = QueryResults<Ref<Enemy>, MAX_BOUNCE_COUNT + 1>;

    // Times are seconds; a percentage is a share of the maximum hit points.
    float burnTime = 3;
    float burnDamagePercentage = 0.025f;
    float frostTime = 1;
    /// The factor on all speeds while frozen.
    float frostSlowPercentage = 0.5f;
    float electricTime = 0.5f;
    float electricDamagePercentage = 0.05f;
    float poisonTime = 4;
    float poisonDamagePercentage = 0.02f;
    float explosionTime = 0.15f;
    float dotCd = 0.5f;
    float dotBossMultiplier = 0.15f;
    float dotParagonMultiplier = 0.4f;
    float dotPlayerTimeMultiplier = 0.5f;

    // Set by the template.
    Ref<Node> centerPosition;
    /// The skin, which flashes and shows status effects.
    std::vector<Ref<ModelRenderer>> renderer;

    // Found on the same node at creation; any may be empty.
    Ref<Enemy> enemy;
    Ref<RigidBody> rb;
    Ref<CharAnimator> animator;
    Ref<CharMovement> movement;
    Ref<CharEquipment> equipment;

    /// Empty until `GameplayManager::AddHpBar`, and again once a dead enemy's bar is destroyed.
    Ref<HPBarController> hpBarController;
    Ref<ImmunityShieldController> shield;
    Ref<HolySpearController> attackingSpear;
    ActorStats stats;
    /// In the order they began.
    std::vector<BulletEffect> activeEffects;
    /// The tint to which a flash returns. Read from the skin in the first frame, unless set externally.
    Color skinColor;
    bool isSkinColorSetExternally = false;
    bool canSpawnHitVfx = true;
    bool isJustZapped = false;

    // Role

    bool isPlayer() const { return !enemy; }
    bool isZombie() const;
    bool isInGameBoss() const;
    bool isDead() const;
    /// The player, its pets and its soldiers.
    bool IsBelongToPlayer() const;
    /// 0 without a weapon.
    float GetAttackRange() const;
    /// Upgrades the shield if there is one already.
    void GainImmunityShield(bool isManualHandled);

    // Damage

    /// Does nothing in a pause, outside a run, or to an actor that is dead or shielded.
    void GetHit(float damage, const Hit& hit = {});
    void HandleDeath(const Death& death = {});

    // Feedback

    void SpawnBlood(Ref<Bullet> bullet, Ref<Turret> turret, bool isKill);
    static std::optional<Color> GetDamageColorFor(BulletEffect effect);

    // Status

    void HitByBulletEffect(Ref<Bullet> bullet, BulletEffect effect);
    void HitBySpecialBulletEffect(Bullet& bullet, SpecialBulletEffect effect);
    // Each starts the effect or restarts its time; effects never stack.
    void AffectedByFire() { AffectedBy(BulletEffect::Fire); }
    void AffectedByFrost() { AffectedBy(BulletEffect::Frost); }
    void AffectedByPoison() { AffectedBy(BulletEffect::Poison); }
    bool HasEffect(BulletEffect effect) const;
    float frostEffectSpeedMultiplier() const { return HasEffect(BulletEffect::Frost) ? frostSlowPercentage : 1; }
    bool ShouldShowStatusMaterialEffect() const;

    // Spreading

    void AffectedByElectric(Ref<Bullet> bullet = {});
    void Zapped(bool spread, Ref<CharActor> zappingActor = {});
    void HitByExplosiveBullet(Bullet& bullet);
    /// Each is the nearest to the one before. It may hold one more than `MAX_BOUNCE_COUNT`.
    BounceChain GetNearbySortedEnemiesExceptSelf(bool excludeZapped, float range) const;
    /// The living enemies whose colliders are that near to the center, nearest first: the nearest `SPLASH_LIMIT`
    /// colliders' at most.
    SplashTargets EnemiesInSplash(float radius, Ref<CharActor> except) const;

    // Weapons: what the actor's own weapons tell it

    void ShotsFired(RangedWeapon& weapon);
    void ProjectilesThrowed();
    void ProjectileThrowedTo(RangedWeapon& weapon, Vec3 targetPosition, int projectileIndex);
    void ReloadStarted(RangedWeapon& weapon, float reloadSeconds);
    void ReloadEnded(RangedWeapon& weapon);
    void ReloadCancelled(RangedWeapon& weapon);
    void HitStarted();
    void HitEnded();

private:
    /// How a lasting effect shows: a pooled object on the actor, and a change of its skin.
    struct StatusLook {
        Ref<Node> vfx;
        Tween skinTween;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool IsShielded() const;
    bool IsOutOfPlay() const;
    bool CanBeHit() const;
    bool RollHeadshot(const Hit& hit) const;
    void KnockBack(const Hit& hit) const;
    void StealLife(const Death& death) const;

    void DoDamageTakenEffect(const Hit& hit, bool killed);
    void ShowImpactOf(const Bullet& bullet);

    void AffectedBy(BulletEffect effect);
    void EnableStatus(BulletEffect effect);
    void DisableStatus(BulletEffect effect);
    void ShowStatusOnSkin(BulletEffect effect, bool isOn);
    StatusLook& LookOf(BulletEffect effect);
    void ReturnStatusObject(BulletEffect effect);
    void TickDamageOverTime();
    void TakeStatusDamage(BulletEffect effect, float share, Ref<CharActor> hitOwner = {});

    void ChainZap();
    bool IsPlayersMainWeapon(const RangedWeapon& weapon) const;

    StatusLook fire, frost, poison;
    float dotCounter = 0;
};
