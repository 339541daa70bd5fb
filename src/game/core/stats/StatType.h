#pragma once

/// Saved by value: never reorder.
enum class StatType {
    Damage,
    AttackSpeed,
    ReloadReduction,
    Knockback,
    Evasion,
    Headshot,
    LifeSteal,
    Critical,
    AttackRange,
    MaxHp,
};

/// What one in-run upgrade adds to a stat: the yardstick that makes bonuses to different stats comparable.
constexpr float GetUpgradeRatioFor(StatType statType) {
    switch (statType) {
        case StatType::Damage:
        case StatType::ReloadReduction:
        case StatType::LifeSteal: return 0.3f;
        case StatType::AttackSpeed: return 0.15f;
        case StatType::Evasion: return 0.1f;
        case StatType::Headshot: return 0.05f;
        case StatType::Critical: return 0.25f;
        default: return 0;
    }
}
