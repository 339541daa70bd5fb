#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/scene/Node.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/stats/Abilities.h"
#include "game/enemies/EnemySkinController.h"
#include "game/enemies/ZombieAttackType.h"

enum class Freeze : std::uint8_t;

class Boss;
class CharActor;
class CharAnimator;
class CharEquipment;
class CharMovement;
class ClipPlayer;
class NavAgent;
class RigidBody;
class TrailRenderer;
class Turret;
class WallController;
class Weapon;
struct Hit;
struct Path;

/// The attack cycle, and the two states that end it.
enum class EnemyState { Idle, Aim, HitReady, PreShoot, Shoot, Win, Dead };

/// Drives every combatant but the player: zombies, bandits, bosses, hired soldiers, and the crates and barrels that can
/// be shot. On the root, beside a `CharActor`. A spawner writes the role between creation and the first frame. Its
/// source files are in enemy/, one for each duty.
class Enemy : public Behaviour {
public:
    /// However large it looks, a body has to fit through a breach of one wall.
    static constexpr float widestRadius = 0.92f;

    // Sight, in degrees to either side and in metres.
    float fovAngle = 100;
    float fovDistance = 18;
    float rangedFovDistance = 9;

    // Chances for each death.
    float lootChance = 0.0015f;
    float goldChance = 0.2f;
    float weaponEssenceChance = 0.005f;
    float diamondChance = 0.005f;

    // The role.
    EnemySkin enemySkin = EnemySkin::Indexed;
    ZombieAttackType attackType = ZombieAttackType::None;
    bool canFollowPlayer = true;
    bool canLookAtPlayer = true;
    /// The boss of a boss level.
    bool isBoss = false;
    /// A boss that comes within a wave.
    bool isInGameBoss = false;
    /// The smaller variant of such a boss.
    bool isMinion = false;
    /// An elite.
    bool isParagon = false;
    bool isSuperParagon = false;
    /// Follows the player and fights on its side.
    bool isPet = false;
    /// Fights on the player's side from where it was hired.
    bool isStaticPet = false;
    /// Stands on show until it is bought.
    bool isShowcase = false;

    // Found at creation; all but `actor` may be empty.
    Ref<CharActor> actor;
    Ref<CharMovement> movement;
    Ref<CharEquipment> equipment;
    Ref<CharAnimator> animator;
    Ref<RigidBody> rigidbody;
    Ref<NavAgent> pathfinder;
    Ref<EnemySkinController> skinController;
    /// Only zombies have one.
    Ref<ClipPlayer> meshAnimator;

    EnemyState state = EnemyState::Idle;
    Ref<CharActor> target;
    /// The wall it has taken as its goal.
    Ref<WallController> activeDestructible;
    /// The turret that has chosen it.
    Ref<Turret> attackingTurret;
    /// The rusher's strip, or the ground warning of the running special attack.
    Ref<Node> dangerIndicator;
    float maxHp = 0;
    /// The chapter's hardness at set-up, which raises its weapon's damage.
    float chapterStrAdder = 0;
    /// Set by the player's ultimate abilities.
    float speedMultiplier = 1;
    float petOwnerFollowDist = 0;
    /// The level of the body explosion that the killing bullet carried.
    int explosionTriggeringDeathLevel = 0;
    bool shouldDestroyInstantly = false;
    bool canReachPlayerDirectly = false;
    bool isAttackingToDestructible = false;
    bool isCameDownFromMountain = false;
    bool isInSpawnAnim = false;
    bool isCustomAttackInProgress = false;
    bool isCustomAttackOnCd = false;
    /// Keeps facing the target during a special attack.
    bool isCustomAttackWithRotation = false;

    bool isZombie() const { return static_cast<bool>(meshAnimator); }
    bool isDead() const { return state == EnemyState::Dead; }
    bool isOnPlayerSide() const { return isPet || isStaticPet; }
    /// Null unless this is a boss that comes within a wave.
    Boss* AsInGameBoss();

    // Traits

    virtual bool CanAttackFromFarAway() const { return false; }
    /// Can be shot but does not fight: a crate or a barrel.
    virtual bool IsNonEnemyHittable() const { return false; }
    /// Neither cries out nor shows status effects.
    virtual bool IsNonLiving() const { return false; }
    virtual bool IsTargetable() const { return true; }
    /// The boss of a boss level, or that of a wave and not one of its minions.
    bool IsLeadingBoss() const { return isBoss || (isInGameBoss && !isMinion); }
    virtual bool IsImmuneToSpecialAttacks() const { return isBoss || isInGameBoss || isSuperParagon; }
    virtual float DestroyDurationOnDead() const;
    virtual std::optional<float> CustomTargetableDistance() const { return std::nullopt; }
    /// All that slows it, together.
    virtual float SpeedMultiplier() const;
    virtual std::optional<float> HpBarOffset() const;
    virtual ::Weapon* Weapon() const { return nullptr; }
    virtual float Damage() const;
    /// Of the player's greatest hit points, what a blow without a weapon takes: only an island's boss has one.
    float UnarmedShare() const;
    /// That share of the player's greatest hit points as they are now.
    static float OfPlayersHp(float share);
    /// How far short of whom it chases it stops walking.
    virtual float StandOff() const { return 0; }

    virtual void ShootEnded() {}
    virtual void HitEnded() {}
    virtual void HitTaken(bool /*isDirectlyByPlayer*/) {}

    // Skin

    /// Call it again after changing `enemySkin`.
    void SetSkinAndRelatedTransforms();
    /// For the spawner of a zombie, once its attack type and rank are set.
    void DoZombieSkinAdjustments();

    // Set-up

    void DoPetAdjustments();

    // Targeting

    /// The nearest that can be fought within its sight range. The player counts at any distance.
    CharActor* FindNearestIn(std::span<const Ref<CharActor>> targets, bool includePlayer) const;
    bool CanSeeTarget(Ref<CharActor> other, bool includeDirection) const;
    void RotateTowardsTarget();

    // Movement

    void StopBot();
    void ResumeBot();
    /// For good: nothing moves it afterwards.
    void StopBotEntirely();

    // Walls

    void ResetDestructibleSelection();

    // Force

    /// Only zombies give way.
    void KnockBack(float baseMultiplier, float multiplier, Vec3 dir);
    /// Throws it that far.
    void Jump(Vec3 dir, float dist);
    /// Shifts it along the ground by so much this frame, whatever its path; not without a path agent.
    void MoveTo(Vec3 dir, float force);
    /// Hurts the player's side only.
    void DamageNearby(Vec3 centerPos, float radius, float damage, BulletEffect effect = BulletEffect::None);
    /// The same for a projectile, which may outlive whoever threw it.
    static void DamageNearby(Vec3 centerPos, float radius, float damage, BulletEffect effect, const Hit& hit);

    // Death and its drops

    /// A deletion earns nothing; the run is not told of a cheat.
    virtual void Die(bool isFromExplosion, bool isFromDeletion = false, bool isCheat = false);

protected:
    /// At the end of creation.
    virtual void Awaked() {}
    /// In the first frame, once it has its hit points and speed.
    virtual void Started() {}
    /// In every frame in which it acts.
    virtual void Updated() {}

    void Face(Vec3 point);
    /// Marks the ground, as the `dangerIndicator`.
    void WarnOf(Vec3 center, float seconds, float radius, Node* parent = nullptr);
    /// Sets the flag now and clears it after that much game time.
    void HoldFlag(bool& flag, float seconds);
    /// A boss is hit without a break, and a full flash at every hit would keep it white. Call it late in each frame.
    void KeepHitFlashFaint() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;

    float StartingHp() const;
    void SetUpHp();
    float HpBarScale() const;
    void DoZombieScaleAdjustments();
    float StartingSpeed();
    void SetUpEnemy();
    /// The leading boss is seen through the crowd and the puffs of the fight in front of it.
    void KeepBossInSight();
    void DoCustomAttackAdjustments();

    float SightRange() const;
    void UpdateTarget();
    void UpdatePetTarget();

    bool CanAct() const;
    void Act();
    void Rest();
    void UpdateRigidbodyConstraintsStatus();
    bool IsWeaponIdle() const;
    bool CanAttackWhileMoving() const;
    bool ShouldChase() const;
    void DecideMoveState();
    void StandAndFight();
    void ChaseTarget();
    void RequestPathToTarget();
    void JudgePath(const Path& path);
    void WalkTo(Vec3 destination, float standOff = 0);
    void FollowPlayerIfNecessary();
    void DestroyIfNecessary();

    bool HasStandingWall() const;
    bool IsWallInReach() const;
    void FindNearestDestructibleIfNecessary();
    void AttackDestructible();
    void PlayWeaponAttack();
    void ReleaseWall();
    bool IsHeadingForWall() const;
    void RePathIfNecessary();

    void TryCustomAttacks();
    bool IsInCustomAttackRange() const;
    void AttackRusher();
    void AttackJumper();
    void AttackRanged();
    void AttackExploding();
    void Dash(Vec3 rushPoint);
    void Leap(Vec3 jumpPoint);
    void CutCustomMoveShort();
    void Spit(Vec3 spitPoint);
    void BlowUp();
    void BeginCustomMove();
    void EndCustomMove(float hitRadius);
    void RecoverFromCustomAttack();

    void KnockBackIfCan();
    void Land();
    void CutThrowShort();

    void CreditKill() const;
    void StopFighting();
    void ShowDeath(bool isFromExplosion);
    void RemoveBody();

    void ExplodeDeathBodyIfNecessary();
    void DropRewards();
    void DropCurrencies() const;
    void DropChallengeRewards() const;

    Ref<TrailRenderer> trail;
    /// The rusher's dash or the jumper's leap, while it moves.
    Tween customMove;
    /// A push's, while it has the body in the air, and how the body was held before it was first thrown.
    Tween thrown;
    Freeze heldBeforeThrow{};
    Vec3 targetMovePos;
    /// Where the path that it waits for leads, and where it stood when it last checked its way to a wall: kept here
    /// rather than in the callbacks, which then need no memory of their own.
    Vec2 requestedGoal;
    Vec3 rePathFrom;
    Vec3 knockBackDir;
    float knockBackForce = 0;
    /// In game time.
    float knockBackEnd = 0;
    bool isInDestroyDelay = false;
    bool isInRePathDelay = false;
    bool isInDestructibleHitDelay = false;
    bool isPathCalculationInDelay = false;
    bool isDistanceCheckOnCd = false;
};
