#pragma once

#include "game/core/stats/StatType.h"

/// Saved by value: never reorder.
enum class BulletEffect { None, Fire, Frost, Poison, Electric, Explosive };

enum class SpecialBulletEffect {
    None,
    IceBlast,
    Void,
    HM47Explosion,
    HM47Explosion_FireSetting,
    BigBazookaExplosion,
    LightningStrike,
};

enum class ActorAbilityType { AttackWhileMove, Ricochet };

enum class WeaponAbilityTriggerType {
    Always,
    Probability,
    FixedBulletIndex,
    LastBulletIndex,
    Time,
    EveryRecurringBullet
};

enum class WeaponAbilityType {
    Stat,
    BulletEffect,
    SpecialBulletEffect,
    PiercingBullet,
    ExplosiveEnemies,
    StandingBulletBonus,
    Ricochet,
    FireNovaOnReload,
    Crossfire,
    SwordRaise,
};

struct ActorAbility {
    ActorAbilityType abilityType = ActorAbilityType::AttackWhileMove;
    /// The chance that it acts when asked; 1 or more means always.
    float value = 0;
};

/// An effect that any weapon of an actor may add to a shot.
struct CommonWeaponAbility {
    BulletEffect bulletEffect = BulletEffect::None;
    WeaponAbilityTriggerType abilityTriggerType = WeaponAbilityTriggerType::Always;
    /// What the trigger compares with (a chance, a shot's index, a period), or the size of a stat bonus.
    float value = 0;
};

/// The bonus that a kind of weapon gains at one quality.
struct WeaponAbility : CommonWeaponAbility {
    WeaponAbilityType abilityType = WeaponAbilityType::Stat;
    StatType statType = StatType::Damage;
    SpecialBulletEffect specialBulletEffect = SpecialBulletEffect::None;
    int abilityLevel = 1;
};
