#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "game/core/stats/Abilities.h"

enum class TurretType {
    Bullet,
    Minigun,
    Laser,
    Rocket,
    Electric,
    Grenade,
    Frost,
    Piercing,
    Lucky,
    Blackrock,
    Fire,
    Poison,
    Sniper,
    Ricochet,
    Bloodthirst,
};

/// Bullets, beams and guided rockets.
enum class TurretFamilyType { Sentry, Energy, Launch };

/// The constants that set one type of turret apart. What a lucky or a bloodthirsty hit does is up to `CharActor`.
struct TurretKind {
    std::string_view description;
    TurretFamilyType turretFamilyType = TurretFamilyType::Sentry;
    /// The least and the most seconds between two shots of one gun, before the level's factor.
    Vec2 fireDelayRange;
    std::string_view bulletPrefabName;
    BulletEffect bulletEffect = BulletEffect::None;
    bool isAOEBullet = false;
    bool shouldRandomizeBulletSpawnPos = false;
    /// How many enemies a bullet may hit.
    int bulletHp = 1;
    float knockbackMultiplier = 0;
    /// A bullet bounces, or a beam chains, on to further enemies.
    bool canHitMultiple = false;

    static const TurretKind& Of(TurretType type);
};

/// "BulletTurret".
std::string TurretTemplateName(TurretType type);
/// "Bullet Turret".
std::string TurretTitle(TurretType type);
