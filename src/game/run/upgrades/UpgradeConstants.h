#pragma once

/// The numbers of the in-run upgrades, for one level each. `UpgradeUIController` has them as its own.
struct UpgradeConstants {
    // Added to the player's stats.
    static constexpr float UPGRADE_DAMAGE_MULTIPLIER = 0.3f;
    static constexpr float UPGRADE_CRITICAL_CHANCE_MULTIPLIER = 0.25f;
    static constexpr float UPGRADE_FIRE_RATE_MULTIPLIER = 0.15f;
    static constexpr float UPGRADE_RELOAD_CD_MULTIPLIER = 0.3f;
    static constexpr float UPGRADE_KNOCKBACK_BASE_MULTIPLIER = 0.6f;
    static constexpr float UPGRADE_KNOCKBACK_LEVEL_MULTIPLIER = 0.25f;
    static constexpr float UPGRADE_BLOODTHIRST_CHANCE = 0.3f;
    static constexpr float UPGRADE_HEADSHOT_CHANCE = 0.05f;
    static constexpr float UPGRADE_EVASION_CHANCE = 0.1f;
    static constexpr float UPGRADE_ATTACK_RANGE_MULTIPLIER = 0.12f;
    static constexpr float UPGRADE_BULLET_EFFECT_CHANCE = 0.5f;
    static constexpr float UPGRADE_RICOCHET_CHANCE = 0.5f;

    // Shares of the maximum hit points.
    static constexpr float UPGRADE_MAX_HP_MULTIPLIER = 0.25f;
    static constexpr float UPGRADE_HEAL_MULTIPLIER = 0.4f;
    static constexpr float UPGRADE_ARMOR_MULTIPLIER = 0.5f;
    static constexpr float UPGRADE_BLOODTHIRST_MULTIPLIER = 0.02f;
    static constexpr float UPGRADE_RAGE_HP_LIMIT = 0.2f;

    static constexpr float UPGRADE_RAGE_DAMAGE_MULTIPLIER = 0.15f;
    static constexpr float UPGRADE_INCOME_MULTIPLIER = 0.35f;
    /// Both the step and the floor.
    static constexpr float UPGRADE_ENEMY_SPEED_MULTIPLIER = 0.25f;

    // The share of its damage that a bullet loses at each bounce, and in each enemy that it passes through.
    static constexpr float UPGRADE_RICOCHET_DAMAGE_DIMINISHER = 0.3f;
    static constexpr float UPGRADE_PENETRATION_DAMAGE_DIMINISHER = 0.2f;

    static constexpr float UPGRADE_EXPLOSIVE_ENEMIES_CHANCE = 0.1f;
    /// A share of each victim's maximum hit points.
    static constexpr float UPGRADE_EXPLOSIVE_DEAD_DAMAGE_PERCENTAGE = 0.15f;
    static constexpr float UPGRADE_EXPLOSIVE_DEAD_DAMAGE_RADIUS = 3;

    // Seconds.
    static constexpr float UPGRADE_THROWABLE_WEAPON_TIME = 8;
    static constexpr float UPGRADE_HOMING_ARROW_INTERVAL = 14;
    static constexpr float UPGRADE_HOMING_ARROW_INTERVAL_DIFF_PER_LEVEL = 2;
    static constexpr float UPGRADE_MAGICAL_SWORD_INTERVAL = 10;
    static constexpr float UPGRADE_MAGICAL_SWORD_INTERVAL_DIFF_PER_LEVEL = 2;

    static constexpr float HomingArrowInterval(int level) {
        return UPGRADE_HOMING_ARROW_INTERVAL - UPGRADE_HOMING_ARROW_INTERVAL_DIFF_PER_LEVEL * level;
    }
    static constexpr float MagicalSwordInterval(int level) {
        return UPGRADE_MAGICAL_SWORD_INTERVAL - UPGRADE_MAGICAL_SWORD_INTERVAL_DIFF_PER_LEVEL * level;
    }
};
