/*
 * Runs the cycle of shooting, pausing and reloading, and works out damage and cooldown.
 * UpdateWeaponState, called from the fixed update, shoots or ceases fire; ReloadIfNecessary,
 * called from the ordinary one, refills the magazine after a delay. They meet in `state` and
 * `currentAmmo`: an empty magazine silences the first until the second has filled it.
 * `isInShootDelay` spaces the shots, and `isInAfterShootDelay` keeps the player from going idle
 * straight after a burst.
 */
#include "engine/render/ModelRenderer.h"
#include "game/combat/AimController.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAttacker.h"
#include "game/combat/CharEquipment.h"
#include "game/combat/Player.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/AudioManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/waves/WaveController.h"
#include "game/run/world/WorldController.h"

namespace {

constexpr std::string_view reloadTag = "reload";

constexpr float shortestReloadShare = 0.1f;
/// How far into a reload its closing sound is heard.
constexpr float reloadEndSoundShare = 0.7f;
constexpr float novaRadiusSharePerLevel = 0.5f;
constexpr int bulletCounterPeriod = 1000;

constexpr float pointBlankDistance = 2;
constexpr float aimToleranceDegrees = 3;

// The damage factor of anyone but the player is a base and a share of the chapter's strength.
constexpr float baseDamageFactor = 0.2f;
constexpr float enemyStrengthShare = 0.7f;
constexpr float soldierStrengthShare = 0.9f;
/// Of the growth of the enemies' hit points, which hired soldiers keep up with.
constexpr float soldierGrowthShare = 0.8f;

float SoldierMultiplier() {
    const auto& balance = RemoteConfigsLoader::BalanceConfig();
    float health = balance.HealthMultiplier;
    // The first chapter goes without the further health multiplier, so soldiers there are not
    // strengthened for it.
    if (RootManager::levelManager->currentChapter > 1) health *= balance.NonTutorialChapterHealthMultiplier;
    return Gameplay().waveController->enemyProgressHpMultiplier * soldierGrowthShare * health *
           RemoteConfigsLoader::GamePaceConfig().playerSoldierStrengthMultiplier *
           balance.playerSoldierStrengthMultiplier;
}

}  // namespace

void RangedWeapon::Started() {
    renderer = node().FindInChildren<ModelRenderer>();
}

float RangedWeapon::GetBaseDamage() const {
    return Kind().GetBaseDamage(GetAmmoCount());
}

float RangedWeapon::GetAdjustedDamage() const {
    const float damage = GetBaseDamage() * qualityAndLevelDmgMultiplier * OwnerDamageFactor();
    return isDualHandled ? damage / 2 : damage;
}

// At a chapter strength of 1 an enemy gets 0.7 + 0.2 = 0.9, and a soldier 1.1 times
// SoldierMultiplier. Only the player's damage stat counts here, and a weapon without an owner
// keeps its plain damage.
float RangedWeapon::OwnerDamageFactor() const {
    if (!owner) return 1;
    if (owner->isPlayer()) return RageMultiplier() + owner->stats.GetStat(StatType::Damage);
    if (!owner->IsBelongToPlayer()) return enemyStrengthShare * ChapterStrength() + baseDamageFactor;
    return (soldierStrengthShare * ChapterStrength() + baseDamageFactor) * SoldierMultiplier();
}

float RangedWeapon::GetAdjustedAttackCd() const {
    const float cooldown = attackCd() / owner->frostEffectSpeedMultiplier();
    if (!owner->isPlayer()) return cooldown;
    // A cooldown shrinks when multiplied by less than 1 or divided by more: a `berserkerSpeed`
    // below 1 quickens the fire, as a `playerAttackSpeedMultiplier` above 1 does.
    return cooldown * GetFireRateMultiplier() / RemoteConfigsLoader::GamePaceConfig().playerAttackSpeedMultiplier *
           Gameplay().player->attacker->berserkerSpeed;
}

// An empty magazine is reloaded at once, even in a fight. A partly used one waits until the weapon
// is idle and, for the player, until the firing pose is over and no target is left.
bool RangedWeapon::NeedsReload() const {
    if (state == RangedWeaponState::Reload || currentAmmo >= GetAmmoCount()) return false;
    if (currentAmmo <= 0) return true;
    const bool isPlayerEngaged = owner->isPlayer() && currentTarget;
    return state == RangedWeaponState::Idle && !isInAfterShootDelay && !isPlayerEngaged;
}

void RangedWeapon::ReloadIfNecessary() {
    if (!NeedsReload()) return;
    // Set before anything else, so that the next update does not start a second reload.
    state = RangedWeaponState::Reload;
    if (Can(WeaponAbilityType::FireNovaOnReload) && currentAmmo == 0) {
        const auto novaLevel = static_cast<float>(Ability(WeaponAbilityType::FireNovaOnReload)->abilityLevel);
        // At ability level 3 the nova has a radius of 1.5 and three times the weapon's damage. A
        // partly used magazine sets off none.
        WorldController::FireNovaFrom(*owner, novaRadiusSharePerLevel * novaLevel, GetAdjustedDamage() * novaLevel);
    }

    float seconds = reloadCd();
    if (owner->isPlayer()) {
        // A reduction of 0.3 turns 2 seconds into 1.4. The floor of a tenth keeps a reduction of 1
        // or more from making the time zero or negative.
        seconds *= std::max(shortestReloadShare, 1 - owner->stats.GetStat(StatType::ReloadReduction));
        // With a weapon in each hand, the right one alone is heard.
        if (owner->equipment->rightHandWeapon.Get() == this) PlayReloadSounds(seconds);
    }
    owner->ReloadStarted(*this, seconds);
    const auto finish = [this] {
        UpdateAmmoCount();
        if (owner) owner->ReloadEnded(*this);
        state = RangedWeaponState::Idle;
    };
    // The tag lets CancelReload stop this call. Otherwise a cancelled reload would still fill the
    // magazine and set the weapon idle in the middle of a burst.
    CallAfter(*this, finish, seconds, {.tag = {*this, reloadTag}});
}

void RangedWeapon::PlayReloadSounds(float seconds) {
    RootManager::audioManager->PlaySfx(Kind().sfxReloadStartName);
    const auto playEnd = [this] {
        // This call has no tag to be stopped by, so it asks for the state itself and stays silent
        // after a cancelled reload.
        if (state == RangedWeaponState::Reload) RootManager::audioManager->PlaySfx(Kind().sfxReloadEndName);
    };
    CallAfter(*this, playEnd, reloadEndSoundShare * seconds);
}

void RangedWeapon::CancelReload() {
    if (state != RangedWeaponState::Reload) return;
    state = RangedWeaponState::Idle;
    StopCall({*this, reloadTag});
    owner->ReloadCancelled(*this);
}

bool RangedWeapon::IsCharParallelToEnemy() const {
    if (!currentTarget || !owner->IsBelongToPlayer() || owner->equipment->isDualWeaponActive()) return true;
    const Vec3 toTarget = currentTarget->node().Position() - owner->node().Position();
    // Closer than 2 the angle is not asked for, since at that distance a small step changes it
    // greatly.
    return Length(toTarget) < pointBlankDistance ||
           Angle(owner->node().Forward(), Flat(toTarget)) < aimToleranceDegrees;
}

bool RangedWeapon::IsAimed() const {
    // For the player's paired weapons IsCharParallelToEnemy would always say yes, so the aim of
    // the hand that holds this one decides instead.
    if (!owner->isPlayer() || !owner->equipment->isDualWeaponActive()) return IsCharParallelToEnemy();
    const Hand hand = owner->equipment->rightHandWeapon.Get() == this ? Hand::Right : Hand::Left;
    return Gameplay().player->aimController->CanShoot(hand);
}

void RangedWeapon::UpdateWeaponState() {
    // An empty weapon must stop here: going on to CancelReload would break off the very reload
    // that fills it.
    if (currentAmmo < 1) return;
    if (!CanAttack() || !IsAimed()) {
        CeaseFire();
        return;
    }
    // A partly filled magazine gives up its reload for a target. This has to come before the state
    // changes, because CancelReload does nothing unless it still finds Reload.
    CancelReload();
    state = RangedWeaponState::Shoot;
    if (!isInShootDelay) Shoot();
}

void RangedWeapon::Shoot() {
    if (weaponFamilyType() == WeaponFamilyType::Throwable) {
        // Hidden while the thrown one flies, and shown again when the weapon is re-armed. A throw
        // uses no ammunition.
        if (renderer) renderer->SetEnabled(false);
        ThrowTo(*currentTarget);
    } else {
        --currentAmmo;
        ++bulletCounter;
        FireTo(*currentTarget, false);
        ApplyAbilitiesOnFireIfCan();
        // Wrapped after the abilities have looked at it, so they see 1 to 1000 and never 0.
        bulletCounter %= bulletCounterPeriod;
    }
    isJustShooted = true;
    isInShootDelay = true;
    const auto rearm = [this] {
        isInShootDelay = false;
        if (renderer) renderer->SetEnabled(true);
    };
    CallAfter(*this, rearm, GetAdjustedAttackCd());
}

// The player goes idle in two steps. The first call after a shot starts the pose delay and leaves
// the state at Shoot; calls during the delay return at once; the first one after it sets Idle.
// Others go idle right away.
void RangedWeapon::CeaseFire() {
    if (isInAfterShootDelay) return;
    if (isJustShooted && owner->isPlayer()) {
        isJustShooted = false;
        isInAfterShootDelay = true;
        CallAfter(*this, [this] { isInAfterShootDelay = false; }, afterShootDelay);
    } else if (state == RangedWeaponState::Shoot) {
        state = RangedWeaponState::Idle;
    }
}
