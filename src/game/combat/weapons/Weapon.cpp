/*
 * Runs what all weapons share: the frame hooks, the rank taken from an item, and the numbers that
 * depend on owner and talents. The hooks pass frames on to the subclasses only while IsInPlay
 * holds. Quality decides which abilities are in the list, and Ability and Can search that list, so
 * it is rebuilt whenever quality changes.
 */
#include "game/combat/weapons/Weapon.h"

#include "game/combat/CharActor.h"
#include "game/combat/CharMovement.h"
#include "game/combat/HPBarController.h"
#include "game/core/items/ShopItem.h"
#include "game/core/progress/TalentManager.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float shortestFireRateMultiplier = 0.25f;

/// Of equal levels, the earlier.
template <class Value>
const WeaponAbility* Strongest(const std::vector<WeaponAbility>& abilities, Value WeaponAbility::* field, Value value) {
    const WeaponAbility* best = nullptr;
    for (const WeaponAbility& ability : abilities) {
        if (ability.*field == value && (!best || ability.abilityLevel > best->abilityLevel)) best = &ability;
    }
    return best;
}

}  // namespace

void Weapon::OnFirstFrame() {
    weaponPresentable = RootManager::uiManager->GetWeaponPresentableFrom(weaponType());
    UpdateAbilities();
    if (owner) Started();
}

void Weapon::OnFrame() {
    if (IsInPlay()) Updated();
}

void Weapon::OnPhysicsStep() {
    if (IsInPlay()) FixedUpdated();
}

bool Weapon::IsInPlay() const {
    return owner && !owner->isDead() && Gameplay().IsInGame();
}

void Weapon::SyncWith(const ShopItem& item) {
    quality = item.quality;
    qualityLevel = item.qualityLevel;
    level = item.level;
    // The multiplier and the abilities are derived from the fields above, so those must be set
    // first.
    qualityAndLevelDmgMultiplier = QualityAndLevelDmgMultiplier(quality, qualityLevel, level);
    UpdateAbilities();
}

void Weapon::ResetQualityStats() {
    quality = ItemQuality::Common;
    qualityLevel = 0;
    level = 1;
    qualityAndLevelDmgMultiplier = 1;
    UpdateAbilities();
}

float Weapon::GetAdjustedDps() const {
    // A Damage stat of 0.2 multiplies by 1.2; without an owner the factor is 1.
    return finalDps() * (owner ? 1 + owner->stats.GetStat(StatType::Damage) : 1);
}

float Weapon::GetFireRateMultiplier() const {
    // An AttackSpeed of 0.3 shortens cooldowns to 0.7 of their length. From 0.75 on the factor
    // stays at 0.25, so it never reaches zero. An owner is required.
    return std::max(shortestFireRateMultiplier, 1 - owner->stats.GetStat(StatType::AttackSpeed));
}

int Weapon::GetProjectileCount() const {
    return kind->projectileCount + (IsHeldByPlayer() ? RootManager::talentManager->projectileBonus : 0);
}

int Weapon::GetAmmoCount() const {
    const int count = kind->ammoCount;
    const float bonus = IsHeldByPlayer() ? RootManager::talentManager->ammoBonus : 0;
    // Any bonus gives at least one round: 0.1 of a magazine of 5 is only half a round, yet the
    // count becomes 6.
    return bonus > 0 ? count + std::max(1, ToInt(bonus * static_cast<float>(count))) : count;
}

const WeaponAbility* Weapon::Ability(SpecialBulletEffect effect) const {
    return Strongest(abilities, &WeaponAbility::specialBulletEffect, effect);
}

const WeaponAbility* Weapon::Ability(WeaponAbilityType type) const {
    return Strongest(abilities, &WeaponAbility::abilityType, type);
}

bool Weapon::Can(WeaponAbilityType type) {
    const WeaponAbility* ability = Ability(type);
    // The trigger is asked last, so a missing ability or a Stat one, which never acts through
    // here, spends nothing.
    if (!ability || type == WeaponAbilityType::Stat || !PassesTrigger(*ability)) return false;
    // Movement is tested after the trigger, so a moving owner may still use up a chance or a lock.
    return type != WeaponAbilityType::StandingBulletBonus || !owner->movement->isMoving;
}

bool Weapon::IsHeldByPlayer() const {
    return owner && owner->isPlayer();
}

float Weapon::RageMultiplier() const {
    const UpgradeUIController& upgrades = *Gameplay().upgradeUi;
    // An owner without a health bar is never enraged.
    const bool isEnraged = owner->hpBarController && owner->hpBarController->UniformHp() < upgrades.rageHpLimit();
    return isEnraged ? 1 + upgrades.rageDamageMultiplier() : 1;
}

float Weapon::ChapterStrength() const {
    return owner->enemy->chapterStrAdder * LevelManager::chapterStrDamageMultiplier;
}

int Weapon::Penetration() const {
    return IsHeldByPlayer() ? Gameplay().upgradeUi->upgradeLevels[UpgradeType::Penetration] : 0;
}
