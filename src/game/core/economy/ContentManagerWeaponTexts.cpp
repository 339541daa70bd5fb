/*
 * Supplies the English texts about weapons: a general description, the bonus at each quality and
 * how a weapon is unlocked. A bonus text comes from a table of templates by kind and quality,
 * filled with the value from the weapon's ability data. Where the table has no template, a bonus
 * of type `Stat` is told with the stat's label, and another type gives no text. Numbers and
 * wording are thus kept apart, and a template must suit the kind of value its bonus holds.
 */
#include <fmt/core.h>

#include "engine/math/Format.h"
#include "game/combat/weapons/WeaponKind.h"
#include "game/core/economy/ContentManager.h"
#include "game/ui/GUIManager.h"

namespace {

/// From `Rare` to `Unique`. Where one is empty, the bonus is told as a stat. {0} is the bonus's value, and {1} the same
/// in percent.
using BonusTexts = std::array<std::string_view, 4>;

// Entries left out at the end are empty, just like those written as "". An empty one in the middle
// is needed to keep later texts at their quality. The views point to string literals, so they stay
// valid after the return.
BonusTexts BonusTextsOf(WeaponType weaponType) {
    // Shared by two kinds that gain it at different qualities: `Awp` at `Legendary`, `DualBlaster`
    // at `Epic`.
    constexpr std::string_view split = "Bouncing bullets have a {1}% chance to split off in a random direction.";
    switch (weaponType) {
        case WeaponType::HM47:
            // {0} prints the value as it is, so a value of 5 reads "Every 5th bullet". The ending
            // is fixed, which suits values such as 4 or 5 but not 2 or 3.
            return {"Every {0}th bullet will explode upon impact.", "", "Exploding bullets set enemies on fire."};
        case WeaponType::Awp: return {"Bullets pierce through every enemy in their path.", "", split};
        case WeaponType::DualSmg:
            return {"Every last bullet before reloading will release a blast of freezing ice.",
                    "Frozen enemies takes {1}% increased damage."};
        case WeaponType::Bazooka:
            // These sentences have no placeholder, so the counts in them do not follow the bonus's
            // value. A change of balance has to be made here as well.
            return {"Fires rockets; the final shot before reload is twice as big and powerful.",
                    "While standing still, fires 2 additional rockets."};
        // One text, for `Rare`; the three higher qualities go to the stat wording.
        case WeaponType::ShotgunNew: return {"Shoots spreading bullets that knock back enemies on hit."};
        case WeaponType::DualVolt:
            // {1} prints the percentage: a value of 0.1 reads "10% chance".
            return {"Bullets have a {1}% chance to call down a lightning strike upon impact.",
                    "Lightning strikes now spread to nearby enemies."};
        case WeaponType::ShatterStrike:
            return {"Shoots spreading bullets that have a {1}% chance to explode enemies upon impact.", "",
                    "Exploding enemies can now chain explosions to nearby enemies."};
        case WeaponType::XBow:
            // The two empty texts put the last one at `Unique`, and leave `Epic` and `Legendary`
            // to the stat wording.
            return {"While standing still, fires 2 additional projectiles.", "", "",
                    "On the last bullet before reloading, unleash a cone-shaped volley of pure energy to annihilate "
                    "enemies."};
        case WeaponType::DualBlaster: return {"Fires bouncing bullets.", split};
        case WeaponType::DragonBreath:
            return {"Emits flames, burning everything in front.", "",
                    "While reloading, unleash a fire nova to damage and knock back enemies around.",
                    "Fire nova gains a 100% increase in size and damage."};
        case WeaponType::Sawtooth:
            // Each quality has its own sentence here, so the stat wording is not used for this
            // kind. Three of them show the percentage of their own quality's bonus.
            return {"Fires saw blades that have a {1}% chance to instantly kill an enemy.",
                    "Saw blades now ricochet upon hitting an enemy.",
                    "Ricocheting blades have a {1}% chance to explode in to 6 additional blades.",
                    "Saw blades have a {1}% chance to call down a lightning strike upon impact."};
        case WeaponType::Oblivion:
            return {"Shoots massive projectiles of void energy.",
                    "Every {0}th projectile will create a void vortex that pulls enemies towards its center.",
                    "Void vortex can absorb up to 3 enemies into its core, removing them from existence.",
                    "Void vortex gains a 100% increase in size, power and capacity."};
        // Four empty texts, so a kind without templates can still show its stat bonuses.
        default: return {};
    }
}

}  // namespace

// Independent of the quality and without placeholders, unlike the bonus texts, so it can return
// the literals directly.
std::string_view ContentManager::GetWeaponMainDescription(WeaponType weaponType) {
    switch (weaponType) {
        case WeaponType::HM47: return "Occasionally unleashes bullets that explode upon impact.";
        case WeaponType::Awp: return "Fires piercing bullets and occasionally call down magical sword.";
        case WeaponType::DualSmg: return "Releases a blast of freezing ice to immobilize enemies.";
        case WeaponType::Bazooka: return "Launches explosive rockets, with a chance to unleash a massive one.";
        case WeaponType::ShotgunNew: return "Fires in a cone shape, knock enemies back on hit.";
        case WeaponType::DualVolt: return "Has a chance to call down lightning strikes on enemies.";
        case WeaponType::ShatterStrike: return "Has a chance to trigger a chain reaction of explosions with each hit.";
        case WeaponType::XBow: return "Unleashes a volley of pure energy in a cone shape to decimate foes.";
        case WeaponType::DualBlaster: return "Fires bullets that can duplicate and bounce towards targets.";
        case WeaponType::DragonBreath: return "Incinerates everything in a fiery frontal attack.";
        case WeaponType::Sawtooth: return "Releases ricocheting saw blades to shred through enemies.";
        case WeaponType::Oblivion: return "Has the power to create a void vortex, pulling in and eliminating enemies.";
        default: return "";
    }
}

// `GetAbilityDescription` places these labels before " +15%.", so they carry no punctuation of
// their own.
std::string_view ContentManager::StatDescriptionFor(StatType statType) {
    switch (statType) {
        case StatType::Damage: return "ATK";
        case StatType::AttackSpeed: return "Attack Speed";
        case StatType::ReloadReduction: return "Reloading Speed";
        case StatType::Knockback: return "Knockback Distance";
        case StatType::Evasion: return "Evasion Chance";
        case StatType::Headshot: return "Headshot Chance";
        case StatType::LifeSteal: return "Life Steal Chance";
        case StatType::Critical: return "Critical Chance";
        case StatType::AttackRange: return "Attack Range";
        case StatType::MaxHp: return "Maximum HP";
    }
    return "";
}

std::string ContentManager::GetAbilityDescription(WeaponType weaponType, ItemQuality quality) {
    // Both checks guard what follows: the kind's data is fetched only for a shop kind, and
    // `Common` would give an index below the first text.
    if (!IsShopKind(weaponType) || quality == ItemQuality::Common) return "";
    const WeaponAbility* bonus = WeaponKind::Of(weaponType).BonusAt(quality);
    // A quality without a bonus is allowed and shows nothing.
    if (!bonus) return "";
    const std::string percent = FormatGrouped(bonus->value * 100, 2);
    // `Rare` is the first text, so the quality is moved down by one. A quality past `Unique` makes
    // `at` throw.
    const std::string_view text = BonusTextsOf(weaponType).at(static_cast<std::size_t>(quality) - 1);
    // The template is chosen while running, so `fmt::runtime` is needed in place of the
    // compile-time check. Both values are passed each time, and a template may leave either
    // unused. A literal brace in a template would have to be doubled.
    if (!text.empty()) return fmt::format(fmt::runtime(text), bonus->value, percent);
    // Without a template, a bonus that is not a stat has no label to show.
    if (bonus->abilityType != WeaponAbilityType::Stat) return "";
    // A value of 0.15 on `AttackSpeed` gives "Attack Speed +15%.".
    return fmt::format("{} +{}%.", StatDescriptionFor(bonus->statType), percent);
}

std::string ContentManager::GetUnlockRequirementText(WeaponType weaponType) {
    // The row is used without a check, so the kind must have one in the catalogue.
    const WeaponPresentable& row = *Gui().GetWeaponPresentableFrom(weaponType);
    // `unlockType` decides what `unlockAmount` counts: a chapter, a player level or a day of the
    // login bonus. The line breaks are part of the text, so a label needs room for two lines, or
    // three for the login bonus.
    switch (row.unlockType) {
        case WeaponUnlockType::ChapterLevel: return fmt::format("Unlocks upon\nClearing Chapter {}", row.unlockAmount);
        case WeaponUnlockType::TalentLevel: return fmt::format("Unlocks upon\nPlayer Level {}", row.unlockAmount);
        case WeaponUnlockType::DailyLoginReward:
            return fmt::format("Reward From:\nDaily login bonus\nAt {}th Day", row.unlockAmount);
        default: return "";
    }
}
