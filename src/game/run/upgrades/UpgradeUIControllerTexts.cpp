/*
 * Builds the sentence that describes a skill at the level the player would reach by taking it. The
 * level is read once from `upgradeLevels`, and small local helpers turn the balance constants into
 * whole percentages and shared phrases. Most numbers grow with the level, while a few stay fixed,
 * so each case decides which helper its constant goes through. Nothing is changed here, but the
 * result depends on the moment of the call: after the level-up it would describe one level too
 * far.
 */
#include <fmt/format.h>

#include "game/combat/CharEquipment.h"
#include "game/combat/Player.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/run/GameplayManager.h"
#include "game/run/upgrades/UpgradeUIController.h"

namespace {

constexpr int shieldSecondsPerLevel = 3;
constexpr int bulletsPerDiagonalBarrel = 2;

// Turns a share into a whole percentage, so 0.15 becomes 15.
int Percent(float share) {
    return RoundToInt(share * 100);
}

// Without a player the answer is false, and a hand without a weapon gives the same, since casting
// a null pointer yields null.
bool HoldsRangedWeapon() {
    const Ref<Player>& player = Gameplay().player;
    return player && dynamic_cast<const RangedWeapon*>(player->equipment->rightHandWeapon.Get());
}

}  // namespace

std::string UpgradeUIController::DescriptionFromType(UpgradeType type) const {
    // A value outside the enum gets an empty text before it can be used to index the levels.
    if (!IsEnumMember(type)) return "";
    // The level being offered, not the one held: a skill not yet taken, at 0, is described as
    // level 1.
    const int level = upgradeLevels[type] + 1;
    // Rounds the share for one level first and multiplies afterwards, so the steps between levels
    // are equal. A share of 0.15 at level 3 gives 15 * 3 = 45.
    const auto total = [level](float share) { return Percent(share) * level; };
    // Captures `total` by reference, which is fine because both lambdas live only as long as this
    // call.
    const auto bulletsMay = [&](float chance, std::string_view effect) {
        return fmt::format("Bullets have a {}% chance to {}.", total(chance), effect);
    };
    const auto throwing = [level](std::string_view weapon) {
        return fmt::format("Throw a Lv.{} {} every {} seconds.", level, weapon, UPGRADE_THROWABLE_WEAPON_TIME);
    };

    switch (type) {
        using enum UpgradeType;
        case MaxHp: return fmt::format("Max HP +{}%", total(UPGRADE_MAX_HP_MULTIPLIER));
        case Dmg: return fmt::format("Damage +{}%", total(UPGRADE_DAMAGE_MULTIPLIER));
        // The share of max hp is the same at every level, so it goes through `Percent` and not
        // `total`.
        case Armor: return fmt::format("Add armor as {}% of your max hp.", Percent(UPGRADE_ARMOR_MULTIPLIER));
        case Shield:
            // 3 seconds per level, so level 2 promises 6.
            return fmt::format("Occasionally gain an immunity shield for {} secs.", shieldSecondsPerLevel * level);
        case CriticalChance: return fmt::format("Crit Chance +{}%", total(UPGRADE_CRITICAL_CHANCE_MULTIPLIER));
        case EnemySlowdown: return fmt::format("Reduce enemy speed by {}%", total(UPGRADE_ENEMY_SPEED_MULTIPLIER));
        case Penetration:
            // Only the first line depends on the weapon in hand; the number of extra targets is
            // the level itself.
            return fmt::format("{}\n(+{} extra targets)",
                               HoldsRangedWeapon() ? "Piercing bullets." : "Hit multiple enemies.", level);
        // Like armor, a fixed share that does not grow with the level.
        case Heal: return fmt::format("Restore {}% of your max hp.", Percent(UPGRADE_HEAL_MULTIPLIER));
        case Knockback: return "Bullets push enemies back upon impact.";
        case FireRate: return fmt::format("Fire Rate +{}%", total(UPGRADE_FIRE_RATE_MULTIPLIER));
        case Income: return fmt::format("Resource gain increased by {}%", total(UPGRADE_INCOME_MULTIPLIER));
        case FireBullet: return bulletsMay(UPGRADE_BULLET_EFFECT_CHANCE, "set enemies on fire");
        case FrostBullet: return bulletsMay(UPGRADE_BULLET_EFFECT_CHANCE, "slow enemies");
        case ExplosiveBullet: return bulletsMay(UPGRADE_BULLET_EFFECT_CHANCE, "explode upon impact");
        case ElectricBullet: return bulletsMay(UPGRADE_BULLET_EFFECT_CHANCE, "hit multiple targets with a lightning");
        case PoisonBullet: return bulletsMay(UPGRADE_BULLET_EFFECT_CHANCE, "poison enemies");
        case ShorterReload: return fmt::format("Decrease reload time by {}%", total(UPGRADE_RELOAD_CD_MULTIPLIER));
        case ExtraBarrel: return fmt::format("+{} Projectiles", level);
        case AttackRange: return fmt::format("Range +{}%", total(UPGRADE_ATTACK_RANGE_MULTIPLIER));
        case Headshot: return fmt::format("{}% chance to kill an enemy instantly.", total(UPGRADE_HEADSHOT_CHANCE));
        case Bloodthirst:
            // The chance grows with the level, but the hit points restored per kill do not.
            return fmt::format("{}% chance to restore {}% HP on enemy kill.", total(UPGRADE_BLOODTHIRST_CHANCE),
                               Percent(UPGRADE_BLOODTHIRST_MULTIPLIER));
        case ThrowGrenade: return throwing("Grenade");
        case ThrowMolotov: return throwing("Molotov");
        case ThrowKnife: return throwing("Knife");
        case Ricochet: return bulletsMay(UPGRADE_RICOCHET_CHANCE, "ricochet on hit");
        case ExplodingEnemies:
            return fmt::format("Enemies have a {}% chance to explode upon death.",
                               total(UPGRADE_EXPLOSIVE_ENEMIES_CHANCE));
        // Each level adds two, so level 3 reads "+6".
        case DiagonalBullets: return fmt::format("+{} Diagonal projectiles.", bulletsPerDiagonalBarrel * level);
        case Rage:
            // Both numbers grow: a higher level gives more damage and also starts at a higher
            // share of hit points.
            return fmt::format("Gain +{}% damage when HP is below {}%.", total(UPGRADE_RAGE_DAMAGE_MULTIPLIER),
                               total(UPGRADE_RAGE_HP_LIMIT));
        case Evasion: return fmt::format("Gain a {}% chance to evade an attack.", total(UPGRADE_EVASION_CHANCE));
        case HomingArrow:
            // The interval comes from a function of the level, not from a multiplied constant.
            return fmt::format("Unleash a destroyer holy arrow every {} secs if there are enemies nearby.",
                               HomingArrowInterval(level));
        case MagicalSword:
            return fmt::format("Summons a magical sword to strike enemies every {} seconds.",
                               MagicalSwordInterval(level));
    }
    // Reached by a member of the enum that has no case above; it gets an empty text.
    return "";
}
