/*
 * Turns one shot of a ranged weapon into bullets. FireTo plans a Volley once, so that its bullets
 * share one muzzle, aim and pattern, then builds them by index. Each bullet comes from the pool,
 * gets its owner, damage, effects and abilities, and is launched last. The trigger checks made on
 * the way change state: they roll chances and start timed locks, so asking once more or in another
 * order changes what later bullets get. Crossfire sends further volleys down the same path.
 */
#include "engine/anim/EasedTurn.h"
#include "engine/particles/ParticleEffect.h"
#include "game/combat/CharActor.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/VolleyPattern.h"
#include "game/core/RootManager.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/AudioManager.h"
#include "game/enemies/Enemy.h"
#include "game/run/world/WorldController.h"

namespace {

constexpr int crossfireSideBullets = 6;
constexpr float crossfireDelays[] = {0.15f, 0.3f, 0.45f, 0.6f};
constexpr int piercingExtraHits = 10;
constexpr int ringOfBullets = 6;
constexpr float pelletSpreadDegrees = 20;
constexpr float bigShellSpeed = 9;
constexpr float bigShellScale = 1.3f;
constexpr float swordRaiseDamageMultiplier = 2;

/// A weapon gives a special effect to at most one bullet in this time.
constexpr float specialEffectLockSeconds = 1;

/// Nearer than this to where it starts, in meters, a bullet is drawn there.
constexpr float seenApart = 0.01f;

constexpr float othersShotVolume = 0.4f;
constexpr float othersSecondaryVolume = 0.3f;
constexpr float secondarySoundDelay = 0.35f;

// A shotgun does its plain damage at this distance, more when nearer and less when farther.
constexpr float shotgunPlainDistance = 3;
constexpr float shotgunLeastPower = 0.4f;
constexpr float shotgunMostPower = 1.2f;
constexpr float shotgunPowerPerKnockback = 2.5f;
constexpr float shotgunMostKnockback = 0.5f;
constexpr float strayPelletShare = 0.2f;

template <class Effect>
bool Contains(const std::vector<Effect>& effects, Effect effect) {
    return std::ranges::find(effects, effect) != effects.end();
}

}  // namespace

/// Where its bullets start and the way that its barrels lie side by side, as the rules hold the gun: a figure still
/// drawn swinging round to its body's facing does not move them. They are seen to leave from the gun as it is drawn,
/// where its flash shows, and close in on their way within a few frames.
struct RangedWeapon::Volley {
    VolleyPattern pattern;
    Vec3 muzzle;
    Vec3 right;
    Vec3 drawnMuzzle;
    Vec3 drawnRight;
    Vec3 aim;
    bool isCrossfire = false;
    /// For the first bullet.
    CharActor::BounceChain ricochetTargets;
};

// The plan is made before the loop because it asks the StandingBulletBonus trigger: asked for each
// bullet, the answer could change the count midway.
void RangedWeapon::FireTo(CharActor& target, bool isCrossfire) {
    const Volley volley = PlanVolley(target, isCrossfire);
    for (int index = 0; index < volley.pattern.Total(); ++index) FireBullet(volley, index);
    owner->ShotsFired(*this);
    muzzleVfx->Play();
    PlayShotSounds(othersShotVolume);
}

// The argument of value_or is evaluated in either case, so the target needs its centerPosition
// even when targetAttackPos is set.
Vec3 RangedWeapon::AimPointAt(const CharActor& target) const {
    return targetAttackPos.value_or(target.centerPosition->Position());
}

RangedWeapon::Volley RangedWeapon::PlanVolley(CharActor& target, bool isCrossfire) {
    const ActorStats& stats = owner->stats;
    Volley volley{.muzzle = EasedTurn::InLine(muzzleVfx->node()),
                  .right = EasedTurn::InLineRotation(node()) * axis::right,
                  .drawnMuzzle = muzzleVfx->node().Position(),
                  .drawnRight = node().Rotation() * axis::right,
                  .aim = AimPointAt(target),
                  .isCrossfire = isCrossfire};
    // One front barrel is the normal state and adds nothing: 1 projectile with 2 front barrels
    // gives 1 + 2 - 1 = 2 bullets.
    volley.pattern.front = GetProjectileCount() + stats.frontBarrelCount - 1;
    // Side bullets come in pairs, so their number must stay even: 1 diagonal barrel and the
    // standing bonus make 2 * (1 + 1) = 4. The 6 of a crossfire, behind one front bullet, turn by
    // -15, 15, -30, 30, -45 and 45 degrees. A crossfire does not ask the bonus's trigger.
    volley.pattern.side = isCrossfire ? crossfireSideBullets
                                      : 2 * (stats.diagonalBarrelCount + Can(WeaponAbilityType::StandingBulletBonus));

    // Level shots go on to whoever stands behind; crates and barrels are too low for them.
    const bool isLowTarget = target.enemy && target.enemy->IsNonEnemyHittable();
    if (owner->isPlayer() && !isLowTarget) volley.aim.y = volley.muzzle.y;

    const WeaponAbility* ricochet = Ability(WeaponAbilityType::Ricochet);
    // Only the level is read here, so this rolls no chance and starts no lock. Levels from 2 up
    // are dealt with for each bullet in AddAbilitiesTo.
    if (stats.Can(ActorAbilityType::Ricochet) || (ricochet && ricochet->abilityLevel == 1)) {
        volley.ricochetTargets = target.GetNearbySortedEnemiesExceptSelf(false, CharActor::MAX_BOUNCE_DISTANCE);
    }
    return volley;
}

void RangedWeapon::FireBullet(const Volley& volley, int index) {
    const bool isPellet = Kind().isProjectileRandomized;
    // Two front bullets 0.2 apart per barrel start at -0.2 and 0.2; three start at 0, 0.2 and
    // -0.2. Side bullets and pellets start at the muzzle itself.
    const float shift = isPellet ? 0 : static_cast<float>(volley.pattern.BarrelOf(index)) * Kind().frontBarrelDistance;
    // The first pellet takes its turn from the pattern, which is 0 for a front bullet, so one
    // pellet flies straight at the aim however the others scatter.
    const float turn =
        isPellet && index > 0 ? Rng().Range(-pelletSpreadDegrees, pelletSpreadDegrees) : volley.pattern.TurnOf(index);

    Bullet& bullet = Bullet::FromPool(Kind().bulletPrefabName, volley.muzzle + volley.right * shift);
    // The turn is the right-hand factor, so it is made in the frame of the aim and not about the
    // world's axes.
    bullet.node().SetRotation(LookRotation(Normalized(volley.aim - volley.muzzle)) * Euler(0, turn, 0));
    const Vec3 drawnStart = volley.drawnMuzzle + volley.drawnRight * shift;
    if (Distance(drawnStart, bullet.node().Position()) > seenApart) bullet.SeenLeavingFrom(drawnStart);
    Arm(bullet);
    SetDamageOf(bullet, volley, index);
    AddBulletEffectsTo(bullet);
    AddAbilitiesTo(bullet, volley.isCrossfire);

    // This has to follow AddBulletEffectsTo, which fills the list. A big shell returns early, so
    // it is not handed the ricochet targets.
    if (Contains(bullet.specialBulletEffects, SpecialBulletEffect::BigBazookaExplosion)) {
        bullet.node().SetLocalScale(bigShellScale);
        bullet.Launch(bigShellSpeed);
        return;
    }
    if (index == 0) bullet.nextEnemies.assign(volley.ricochetTargets.begin(), volley.ricochetTargets.end());
    bullet.Launch();
}

void RangedWeapon::Arm(Bullet& bullet) const {
    bullet.owner = owner;
    bullet.attackCd = attackCd();
    bullet.hitVfxName = Kind().hitVfxName;
    bullet.hitSfxName = Kind().hitSfxName;
    bullet.aoeDamageRadius = Kind().aoeDamageRadius;
}

void RangedWeapon::SetDamageOf(Bullet& bullet, const Volley& volley, int index) const {
    if (!IsShotgun()) {
        // Each further bullet of a volley is weaker, side bullets included: a damage of 30 gives
        // 30, 15, 10 and so on.
        bullet.damage = GetAdjustedDamage() / static_cast<float>(index + 1);
        return;
    }
    const float distance = Distance(EasedTurn::InLine(node()), volley.aim);
    // At 3 meters the power is 1 and at 6 it is 0.5. It stays at 1.2 up to 2.5 meters and at 0.4
    // from 7.5 on. A distance of 0 divides to infinity, which the clamp also brings to 1.2.
    const float power = std::clamp(shotgunPlainDistance / distance, shotgunLeastPower, shotgunMostPower);
    // Powers from 0.4 to 1.2 give multipliers from 0.16 to 0.48.
    bullet.knockbackMultiplier = std::min(shotgunMostKnockback, power / shotgunPowerPerKnockback);
    // With a damage of 30 at 3 meters, the first pellet does 30 and each other one 6.
    bullet.damage = GetAdjustedDamage() * power * (index == 0 ? 1 : strayPelletShare);
}

void RangedWeapon::AddBulletEffectsTo(Bullet& bullet) {
    const auto passes = [this](const CommonWeaponAbility& ability) {
        return CanUseAbility(ability, EnumName(ability.bulletEffect));
    };
    const auto addEffect = [&](BulletEffect effect) {
        // The owner's stats and the weapon may both grant an effect; the bullet carries it once.
        if (!Contains(bullet.bulletEffects, effect)) bullet.bulletEffects.push_back(effect);
    };
    const CallTag specialLock(*this, "proc");

    for (const CommonWeaponAbility& ability : owner->stats.commonWeaponAbilities) {
        if (passes(ability)) addEffect(ability.bulletEffect);
    }
    for (const WeaponAbility& ability : abilities) {
        if (ability.abilityType == WeaponAbilityType::BulletEffect && passes(ability)) addEffect(ability.bulletEffect);
        // The trigger is asked before the lock is looked at, so a chance is rolled even while the
        // lock holds.
        if (ability.abilityType == WeaponAbilityType::SpecialBulletEffect && passes(ability) &&
            !IsCallActive(specialLock)) {
            // The scheduled call does nothing: its tag counts as active while it is pending, and
            // that is the lock. It also stops a second special ability on the same bullet.
            CallAfter(*this, {}, specialEffectLockSeconds, {.tag = specialLock});
            bullet.specialBulletEffects.push_back(ability.specialBulletEffect);
        }
    }
    // The effect added last is the one passed on, and the weapon's own effects are added after
    // those of the owner's stats.
    if (!bullet.bulletEffects.empty()) bullet.AddEnhance(bullet.bulletEffects.back());
}

void RangedWeapon::AddAbilitiesTo(Bullet& bullet, bool isCrossfire) {
    using enum WeaponAbilityType;
    if (Can(ExplosiveEnemies)) bullet.explosionTriggeringDeathLevel = Ability(ExplosiveEnemies)->abilityLevel;
    // A plain bullet has 1, and with a penetration of 2 and piercing it has 1 + 2 + 10 = 13. The
    // piercing trigger is asked first, so a crossfire bullet uses it up too.
    bullet.hp = 1 + Penetration() + (Can(PiercingBullet) || isCrossfire ? piercingExtraHits : 0);

    // The first level of ricochet bounces; the higher ones split.
    const WeaponAbility* ricochet = Ability(Ricochet);
    // The level is tested before Can, so that a ricochet of level 1 does not spend its trigger
    // here.
    if (!ricochet || ricochet->abilityLevel < 2 || !Can(Ricochet)) return;
    if (ricochet->abilityLevel == 2) {
        ++bullet.ejectingBulletCount;
    } else {
        bullet.circularEjectingBulletCount = ringOfBullets;
    }
}

// Weapon::Can ends up here. The tag is the ability's type, so timed abilities of different types
// keep separate locks.
bool RangedWeapon::PassesTrigger(const WeaponAbility& ability) {
    return CanUseAbility(ability, EnumName(ability.abilityType));
}

// The trigger type decides what the ability's value means: a chance, a number of shots or a time
// in seconds. Only the timed trigger changes the weapon's state, and it does so on the first
// question that passes, so callers must ask only when they will use the answer.
bool RangedWeapon::CanUseAbility(const CommonWeaponAbility& ability, std::string_view abilityTag) {
    const int shots = ToInt(ability.value);
    switch (ability.abilityTriggerType) {
        case WeaponAbilityTriggerType::Always: return true;
        case WeaponAbilityTriggerType::Probability: return Rng().Chance(ability.value);
        // With a magazine of 30 and a value of 3, this holds while currentAmmo is 27.
        case WeaponAbilityTriggerType::FixedBulletIndex: return GetAmmoCount() - currentAmmo == shots;
        case WeaponAbilityTriggerType::LastBulletIndex: return currentAmmo == 0;
        case WeaponAbilityTriggerType::EveryRecurringBullet:
            // A value of 4 passes at counts 0, 4, 8 and so on. The test for 0 keeps the remainder
            // from dividing by zero.
            return shots == 0 ? bulletCounter == 0 : bulletCounter % shots == 0;
        case WeaponAbilityTriggerType::Time:
            if (IsCallActive({*this, abilityTag})) return false;
            CallAfter(*this, {}, ability.value, {.tag = {*this, abilityTag}});
            return true;
    }
    return false;
}

void RangedWeapon::ApplyAbilitiesOnFireIfCan() {
    if (Can(WeaponAbilityType::Crossfire)) Crossfire();
    if (Can(WeaponAbilityType::SwordRaise)) {
        WorldController::SwordRaiseAround(*owner, swordRaiseDamageMultiplier * GetAdjustedDamage());
    }
}

// Fires at once and again after each delay, five volleys within 0.6 seconds. The target is read
// anew each time, so later volleys follow a change of target and are left out when there is none.
void RangedWeapon::Crossfire() {
    const auto fire = [this] {
        if (currentTarget) FireTo(*currentTarget, true);
    };
    fire();
    for (const float delay : crossfireDelays) CallAfter(*this, fire, delay);
}

void RangedWeapon::PlayShotSounds(float othersVolume) {
    const bool isPlayer = owner->isPlayer();
    RootManager::audioManager->PlayGunShotSound(Kind().sfxShootName, isPlayer ? 1 : othersVolume);
    if (Kind().sfxShootSecondaryName.empty()) return;
    // Whether the shooter is the player is captured now, so the later sound does not ask the owner
    // again. It has its own volume for others, whatever othersVolume was.
    const auto playSecondary = [this, isPlayer] {
        RootManager::audioManager->PlayGunShotSound(Kind().sfxShootSecondaryName, isPlayer ? 1 : othersSecondaryVolume);
    };
    CallAfter(*this, playSecondary, secondarySoundDelay);
}
