/*
 * Holds the levels taken in a run and turns them into effects. `UpgradeLevelUp` is the way in: it
 * raises the level, records it, applies it and adds an icon to the top panel. Some upgrades change
 * the player once, in `ApplyEffect`; others leave no mark there and work through the getters at
 * the end, which compute their value from the current level at each call.
 */
#include "engine/ui/graphics/Image.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAttacker.h"
#include "game/combat/HPBarController.h"
#include "game/combat/Player.h"
#include "game/combat/widgets/RangeArea.h"
#include "game/run/GameplayManager.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/TopPanelController.h"

namespace {

/// Sets a new icon of the run's row beside the others of its skill. A long run takes three dozen levels of a dozen
/// skills, whose icons shrink to fit the row: in the order they were taken they read as a mix of colours, kept
/// together as a few short runs of one skill each, in the order the skills were first taken.
void KeepWithItsKind(Node& icon) {
    // A skill is recognised by the name of its icon's sprite, read from the tile's first child, so
    // skills that shared a sprite would be grouped together.
    const auto skillOf = [](const Node& tile) { return tile.Child(0).Get<Image>().GetSprite().Name(); };
    const std::vector<Node*>& row = icon.Parent()->Children();
    // Searches backwards from the last but one, so the new icon must be the row's last child. If
    // the row is A A B and a new A, the match is at index 1, its distance to `rend` is 2, and the
    // icon moves to index 2: A A A B. Without a match it stays at the end.
    const auto same = std::find_if(std::next(row.rbegin()), row.rend(),
                                   [&](const Node* other) { return skillOf(*other) == skillOf(icon); });
    if (same != row.rend()) icon.SetSiblingIndex(static_cast<int>(std::distance(same, row.rend())));
}

}  // namespace

// Clears the record and the icons only; what `ApplyEffect` has already added to the player's stats
// is not taken back here.
void UpgradeUIController::ResetUpgradeLevels() {
    upgradeLevels = {};
    collectedUpgrades.clear();
    if (const auto& topPanel = Gui().topPanelController) {
        for (Node* icon : topPanel->gainedCarrier->Children()) Destroy(icon);
    }
}

// The reference points into `skillSettings` and holds only as long as that vector is not changed.
const SkillSetting& UpgradeUIController::SettingOf(UpgradeType type) const {
    const auto found = std::ranges::find(skillSettings, type, &SkillSetting::skillType);
    if (found == skillSettings.end()) throw std::out_of_range("No row for the upgrade " + EnumName(type));
    return *found;
}

void UpgradeUIController::UpgradeLevelUp(UpgradeType type) {
    // Must come before `SettingOf`, which throws for a value without a row.
    if (!IsEnumMember(type)) return;
    const SkillSetting& skill = SettingOf(type);
    if (!skill.CanRiseFrom(upgradeLevels[type])) return;

    // Raised before the rest, because `ApplyEffect` recognises a first level by the value 1 and
    // the icon shows the new level.
    ++upgradeLevels[type];
    if (!skill.IsConsumable()) collectedUpgrades.push_back(type);
    ApplyEffect(type);
    if (const auto& topPanel = Gui().topPanelController) {
        KeepWithItsKind(AddSkillsIcon(skill, *topPanel->gainedCarrier, upgradeLevels[type]));
    }
}

// Applies one level's worth and not the total, so it has to run exactly once for each level
// gained.
void UpgradeUIController::ApplyEffect(UpgradeType type) const {
    Player& player = *Gameplay().player;
    ActorStats& stats = player.actor->stats;
    HPBarController& bar = *player.actor->hpBarController;
    CharAttacker& attacker = *player.attacker;
    const bool isFirstLevel = upgradeLevels[type] == 1;
    const auto addBulletEffect = [&](BulletEffect effect) {
        stats.IncreaseChancedWeaponAbility(effect, UPGRADE_BULLET_EFFECT_CHANCE);
    };
    const auto addThrowable = [&](WeaponType weapon) {
        // The weapon is listed once; a later level must not add it a second time.
        if (isFirstLevel) attacker.upgradeThrowableWeapons.push_back(weapon);
    };

    switch (type) {
        using enum UpgradeType;
        case MaxHp: bar.AddToMaxHp(maxHpPerLevel(), true); break;
        // Armor is given in hit points, half of the bar's present maximum: 500 for a maximum of
        // 1000. `HealBy` below is given the bare share, 0.4.
        case Armor: bar.AddArmor(bar.maxHp * UPGRADE_ARMOR_MULTIPLIER); break;
        case Heal: bar.HealBy(UPGRADE_HEAL_MULTIPLIER); break;
        case Shield: player.actor->GainImmunityShield(false); break;

        case Dmg: stats.AddStat(StatType::Damage, UPGRADE_DAMAGE_MULTIPLIER); break;
        case CriticalChance: stats.AddStat(StatType::Critical, UPGRADE_CRITICAL_CHANCE_MULTIPLIER); break;
        case FireRate: stats.AddStat(StatType::AttackSpeed, UPGRADE_FIRE_RATE_MULTIPLIER); break;
        case ShorterReload: stats.AddStat(StatType::ReloadReduction, UPGRADE_RELOAD_CD_MULTIPLIER); break;
        case Headshot: stats.AddStat(StatType::Headshot, UPGRADE_HEADSHOT_CHANCE); break;
        case Bloodthirst: stats.AddStat(StatType::LifeSteal, UPGRADE_BLOODTHIRST_CHANCE); break;
        case Evasion: stats.AddStat(StatType::Evasion, UPGRADE_EVASION_CHANCE); break;
        case Knockback:
            // The first level gives more than the later ones: three levels add 0.6 + 0.25 + 0.25 =
            // 1.1.
            stats.AddStat(StatType::Knockback,
                          isFirstLevel ? UPGRADE_KNOCKBACK_BASE_MULTIPLIER : UPGRADE_KNOCKBACK_LEVEL_MULTIPLIER);
            break;
        case AttackRange:
            stats.AddStat(StatType::AttackRange, UPGRADE_ATTACK_RANGE_MULTIPLIER);
            // After the stat has changed, so that the area is updated from the new range.
            player.rangeArea->UpdateRange();
            break;

        case FireBullet: addBulletEffect(BulletEffect::Fire); break;
        case FrostBullet: addBulletEffect(BulletEffect::Frost); break;
        case ExplosiveBullet: addBulletEffect(BulletEffect::Explosive); break;
        case ElectricBullet: addBulletEffect(BulletEffect::Electric); break;
        case PoisonBullet: addBulletEffect(BulletEffect::Poison); break;
        case Ricochet: stats.IncreaseActorAbilityChance(ActorAbilityType::Ricochet, UPGRADE_RICOCHET_CHANCE); break;
        case ExtraBarrel: ++stats.frontBarrelCount; break;
        case DiagonalBullets: ++stats.diagonalBarrelCount; break;

        case ThrowGrenade: addThrowable(WeaponType::Grenade); break;
        case ThrowMolotov: addThrowable(WeaponType::Molotov); break;
        case ThrowKnife: addThrowable(WeaponType::Knife); break;
        // A switch, not a sum: later levels set it again without further effect here, as with the
        // sword below.
        case HomingArrow: attacker.isHomingArrowUnlocked = true; break;
        case MagicalSword: attacker.isMagicalSwordUnlocked = true; break;

        // Whatever these affect reads their levels.
        case EnemySlowdown:
        case Penetration:
        case Income:
        case ExplodingEnemies:
        case Rage: break;
    }
}

float UpgradeUIController::maxHpPerLevel() const {
    return UPGRADE_MAX_HP_MULTIPLIER * Gameplay().playerFinalMaxHp;
}

float UpgradeUIController::incomeMultiplier() const {
    // Levels add up and do not compound: two give 1 + 0.35 * 2 = 1.7.
    return 1 + UPGRADE_INCOME_MULTIPLIER * upgradeLevels[UpgradeType::Income];
}

float UpgradeUIController::enemySpeedMultiplier() const {
    // Levels 1, 2 and 3 give 0.75, 0.5 and 0.25. A fourth would bring enemies to a standstill at
    // 0, so the result is held at 0.25.
    const float slowed = 1 - UPGRADE_ENEMY_SPEED_MULTIPLIER * upgradeLevels[UpgradeType::EnemySlowdown];
    return std::max(slowed, UPGRADE_ENEMY_SPEED_MULTIPLIER);
}

float UpgradeUIController::rageDamageMultiplier() const {
    // 0 without the upgrade, so it can be added unconditionally; two levels give 0.3, a damage
    // factor of 1.3.
    return UPGRADE_RAGE_DAMAGE_MULTIPLIER * upgradeLevels[UpgradeType::Rage];
}

float UpgradeUIController::rageHpLimit() const {
    // Each level also widens the range in which rage works: below 20% of the hit points at level
    // 1, below 40% at level 2. At level 0 the limit is 0.
    return UPGRADE_RAGE_HP_LIMIT * upgradeLevels[UpgradeType::Rage];
}

float UpgradeUIController::enemyExplodeChance() const {
    // Three levels give a chance of 0.3. Nothing here caps it, so it stays within 1 only up to
    // level 10.
    return UPGRADE_EXPLOSIVE_ENEMIES_CHANCE * upgradeLevels[UpgradeType::ExplodingEnemies];
}
