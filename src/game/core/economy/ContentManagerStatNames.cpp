/*
 * Turns a stat into a short English label, such as "ATK" for `Damage`, with a plain switch that
 * keeps no state. A value that is none of the listed stats gives an empty text rather than an
 * error.
 */
#include "game/core/economy/ContentManager.h"

std::string ContentManager::StatDescriptionFor(StatType statType) {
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
