/*
 * Keeps a table row of constants for each turret type and derives the names under which a type is
 * built and shown. The enumerator's value is the index into the table, so rows and enumerators
 * must be added, moved or removed together. Whatever a row leaves out keeps the struct's default:
 * a sentry turret, one enemy for each bullet, no effect and no knockback.
 */
#include "game/base/turrets/TurretKind.h"

#include "engine/math/Enum.h"

namespace {

using enum TurretFamilyType;

// Both ends are equal, so a beam's interval does not vary: it is 0.1 seconds before the level's
// factor.
constexpr Vec2 beamDelay{0.1f, 0.1f};

/// In the order of `TurretType`.
constexpr std::array<TurretKind, enumCount<TurretType>> kinds{{
    {.description = "Classic Turret", .fireDelayRange = {0.16f, 0.18f}, .bulletPrefabName = "Bullet"},
    {.description = "Fast Bullets",
     .fireDelayRange = {0.1f, 0.12f},
     .bulletPrefabName = "Bullet",
     .shouldRandomizeBulletSpawnPos = true},
    {.description = "Very Fast Damage", .turretFamilyType = Energy, .fireDelayRange = beamDelay},
    {.description = "Explosive Guided Bullets",
     .turretFamilyType = Launch,
     .fireDelayRange = {0.6f, 0.75f},
     .bulletPrefabName = "Rocket",
     .bulletEffect = BulletEffect::Explosive},
    {.description = "Bouncing Electric Effect",
     .turretFamilyType = Energy,
     .fireDelayRange = beamDelay,
     .canHitMultiple = true},
    {.description = "Explosive Bullets",
     .fireDelayRange = {0.22f, 0.25f},
     .bulletPrefabName = "BulletBig",
     .isAOEBullet = true},
    {.description = "Freeze Enemies",
     .turretFamilyType = Energy,
     .fireDelayRange = beamDelay,
     .bulletEffect = BulletEffect::Frost},
    {.description = "Piercing Penetrative Bullets",
     .fireDelayRange = {0.11f, 0.13f},
     .bulletPrefabName = "BulletPiercing",
     .bulletHp = 2},
    {.description = "Critical Chance",
     .fireDelayRange = {0.1f, 0.11f},
     .bulletPrefabName = "BulletLucky",
     .shouldRandomizeBulletSpawnPos = true},
    {.description = "Pushes Enemies",
     .fireDelayRange = {0.07f, 0.085f},
     .bulletPrefabName = "BulletBlackrock",
     .shouldRandomizeBulletSpawnPos = true,
     .knockbackMultiplier = 0.35f},
    {.description = "Burn Enemies",
     .fireDelayRange = {0.12f, 0.14f},
     .bulletPrefabName = "BulletFire",
     .bulletEffect = BulletEffect::Fire},
    {.description = "Poison Enemies",
     .fireDelayRange = {0.12f, 0.14f},
     .bulletPrefabName = "BulletPoison",
     .bulletEffect = BulletEffect::Poison},
    {.description = "Penetrative Strong Bullets",
     .fireDelayRange = {0.5f, 0.55f},
     .bulletPrefabName = "BulletSniper",
     .bulletHp = 11},
    {.description = "Bouncing Rubber Bullets",
     .fireDelayRange = {0.18f, 0.2f},
     .bulletPrefabName = "BulletBlackrock",
     .canHitMultiple = true},
    {.description = "Gives HP to You", .fireDelayRange = {0.1f, 0.12f}, .bulletPrefabName = "BulletBloodthirst"},
}};

}  // namespace

// The table lives as long as the program, so the reference may be kept. A value past the last row
// throws in at(), but a row in the wrong place goes unnoticed and gives a type another one's
// figures.
const TurretKind& TurretKind::Of(TurretType type) {
    return kinds.at(static_cast<std::size_t>(type));
}

// TurretSpawner looks up the prefab by this name, so renaming an enumerator also changes which
// prefab is asked for.
std::string TurretTemplateName(TurretType type) {
    return EnumName(type) + "Turret";
}

std::string TurretTitle(TurretType type) {
    return EnumName(type) + " Turret";
}
