/*
 * Takes a hit from the checks that can void it, through the evasion, headshot and critical rolls,
 * to lost hit points and death. GetHit runs the steps in order and passes the same Hit to each;
 * what death needs is copied into a Death. Rolls come before damage is applied, and effects come
 * before HandleDeath, which hands a dead player to Lose and a dead enemy to Die.
 */
#include "engine/scene/Time.h"
#include "game/base/Turret.h"
#include "game/combat/CharActor.h"
#include "game/combat/HPBarController.h"
#include "game/combat/ImmunityShieldController.h"
#include "game/combat/Player.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/progress/TalentManager.h"
#include "game/core/services/HapticManager.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/upgrades/UpgradeConstants.h"

namespace {

constexpr float textAboveBar = 0.5f;
constexpr float headshotOverkill = 10;
constexpr float luckyTurretCriticalChance = 0.5f;
constexpr float bloodChance = 0.4f;
constexpr float forcedKnockBack = 0.6f;
constexpr float forcedKnockBackBonus = 0.25f;
constexpr float bloodthirstShare = 0.005f;

// The stat's value is the chance itself, so 0.25 succeeds about one time in four.
bool RollsStat(const CharActor& actor, StatType stat) {
    return Rng().Chance(actor.stats.GetStat(stat));
}

bool IsOfType(const Ref<Turret>& turret, TurretType type) {
    return turret && turret->turretType() == type;
}

// The owner's stat counts for bullet hits alone. A Lucky turret has its own chance, rolled when
// the owner's roll fails or does not apply.
bool RollCritical(const Hit& hit) {
    if (hit.hitOwner && hit.bullet && RollsStat(*hit.hitOwner, StatType::Critical)) return true;
    return IsOfType(hit.turret, TurretType::Lucky) && Rng().Chance(luckyTurretCriticalChance);
}

float CriticalMultiplier(const Hit& hit) {
    const bool isTalented =
        hit.hitOwner && hit.hitOwner->isPlayer() && RootManager::talentManager->isTalentedCriticalUnlocked;
    return isTalented ? CharActor::TALENTED_CRITICAL_MULTIPLIER : CharActor::CRITICAL_MULTIPLIER;
}

void Announce(std::string_view word, Color color, Vec3 position, Node& actor) {
    Gameplay().FloatText(position, word, {.duration = 1.25f, .fontSize = 4, .color = color, .attachToParent = &actor});
}

void ShowNumber(float damage, std::optional<Color> color, Vec3 position, const Node& actor) {
    Gameplay().FloatText(position, std::to_string(ToInt(damage)),
                         {.duration = 0.6f, .isRandomOffset = true, .color = color, .about = &actor});
}

}  // namespace

void CharActor::GetHit(float damage, const Hit& hit) {
    if (!CanBeHit()) return;
    if (enemy) {
        enemy->HitTaken(static_cast<bool>(hit.hittingObject));
    } else {
        RootManager::hapticManager->Haptic(HapticPattern::MediumImpact);
    }

    const Death death{hit.isFromExplosion, hit.hitOwner, hit.bullet, hit.turret};
    // With no bar there are no hit points to subtract, so a hit that gets this far kills at once,
    // without any roll.
    if (!hpBarController) {
        HandleDeath(death);
        return;
    }

    const Vec3 textPosition = TolmoExtensions::OffsetByY(hpBarController->node().Position(), textAboveBar);
    // An evaded hit costs no hit points and pushes nobody, but HitTaken or the haptic pulse above
    // has already happened.
    if (RollsStat(*this, StatType::Evasion)) {
        Announce("EVADED!", colors::green, textPosition, node());
        return;
    }

    const bool isHeadshot = RollHeadshot(hit);
    // Replaces the damage by more than a full bar holds: with 200 maximum hit points it becomes
    // 210, whatever the weapon does. A critical can still multiply it.
    if (isHeadshot) damage = hpBarController->maxHp + headshotOverkill;
    const bool isCritical = RollCritical(hit);
    if (isCritical) damage *= CriticalMultiplier(hit);
    KnockBack(hit);

    if (isHeadshot) {
        Announce("HEADSHOT!", colors::red, textPosition, node());
    } else {
        ShowNumber(damage, isCritical ? colors::red : hit.damageColor, textPosition, node());
    }
    const bool killed = hpBarController->GetHit(damage);
    DoDamageTakenEffect(hit, killed);

    if (!killed) {
        if (isCritical || CosmeticRng().Chance(bloodChance)) SpawnBlood(hit.bullet, hit.turret, false);
        return;
    }
    // Copied ahead of HandleDeath so that the level is in place when Die runs.
    if (enemy && hit.bullet && hit.bullet->explosionTriggeringDeathLevel >= 1) {
        enemy->explosionTriggeringDeathLevel = hit.bullet->explosionTriggeringDeathLevel;
    }
    HandleDeath(death);
}

bool CharActor::CanBeHit() const {
    // A time scale of 0 is a halted game. isDead here also keeps a second hit from running the
    // death steps again.
    if (!Gameplay().IsInGame() || Time::Scale() == 0 || IsShielded() || isDead() || IsOutOfPlay()) return false;
    // An enemy gets its hit points in its first frame.
    if (enemy) return enemy->HasHadFirstFrame();
    // Once the boss is dead on a boss level, late hits can no longer make the player lose.
    return !(RootManager::levelManager->isBossLevel() && Gameplay().isBossDead);
}

// Reads hpBarController without a test, so it may be called only after GetHit has dealt with the
// missing bar. A headshot also needs a bar that cannot be healed at that moment.
bool CharActor::RollHeadshot(const Hit& hit) const {
    if (!hit.hitOwner || !hit.bullet || hpBarController->CanBeHealed()) return false;
    if (enemy && (enemy->IsImmuneToSpecialAttacks() || enemy->IsNonEnemyHittable())) return false;
    return RollsStat(*hit.hitOwner, StatType::Headshot);
}

void CharActor::KnockBack(const Hit& hit) const {
    if (hit.knockBackMultiplier <= 0 || !enemy || !hit.hitOwner || !hit.bullet) return;
    const Node& source = hit.hittingObject ? *hit.hittingObject : hit.bullet->node();
    // A bullet pushes along its own heading. Any other source pushes away from itself, with the
    // direction flattened so that the target is not lifted.
    const Vec3 direction = source.HasTag(Bullet::tag)
                               ? source.Forward()
                               : Flat(Normalized(centerPosition->Position() - source.Position()));

    float strength = hit.hitOwner->stats.GetStat(StatType::Knockback);
    // A forced push works without the stat: 0 becomes 0.6, while 0.5 becomes 0.75.
    if (hit.forceKnockback) strength = strength == 0 ? forcedKnockBack : strength + forcedKnockBackBonus;
    enemy->KnockBack(strength, hit.knockBackMultiplier, direction);
}

void CharActor::HandleDeath(const Death& death) {
    // The status visuals are children of this node, so they go back to the pool before the actor
    // is disposed of.
    for (const BulletEffect effect : {BulletEffect::Poison, BulletEffect::Frost, BulletEffect::Fire})
        ReturnStatusObject(effect);
    if (shield) Destroy(shield->node());
    // Actors out of play lose their visuals and shield but do not die, steal no life and end no
    // game.
    if (IsOutOfPlay()) return;

    StealLife(death);
    if (!enemy) {
        Gameplay().Lose(death.isFromExplosion, false);
        return;
    }
    // Blood needs this actor's position and scale, so it is spawned before Die.
    if (enemy->isZombie()) SpawnBlood(death.bullet, death.turret, true);
    enemy->Die(death.isFromExplosion, death.isFromDeletion);
    if (IsOfType(death.turret, TurretType::Bloodthirst) && Gameplay().player) {
        Gameplay().player->actor->hpBarController->HealBy(bloodthirstShare);
    }
}

// The killer heals only for a bullet kill, only if its bar can take healing, and only when its
// LifeSteal roll succeeds. Targets that are not real enemies give nothing.
void CharActor::StealLife(const Death& death) const {
    if (!death.hitOwner || !death.bullet || (enemy && enemy->IsNonEnemyHittable())) return;
    const Ref<HPBarController> bar = death.hitOwner->hpBarController;
    if (bar && bar->CanBeHealed() && RollsStat(*death.hitOwner, StatType::LifeSteal))
        bar->HealBy(UpgradeConstants::UPGRADE_BLOODTHIRST_MULTIPLIER);
}
