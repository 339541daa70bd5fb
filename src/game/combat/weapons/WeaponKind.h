#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/combat/weapons/WeaponType.h"
#include "game/core/items/ItemTypes.h"
#include "game/core/stats/Abilities.h"

/// The constants of one kind of weapon, from assets/tables/weapons, and what follows from them alone. Weapons in play
/// and the menus read the same entry. Times are seconds; an empty name plays or shows nothing.
struct WeaponKind {
    static constexpr int noMagazine = -1;

    WeaponType weaponType = WeaponType::M4;
    WeaponFamilyType weaponFamilyType = WeaponFamilyType::Melee;
    float dps = 0;
    float attackCd = 1;
    float range = 9;
    /// By quality. Each is in force from its own quality upward.
    std::array<std::optional<WeaponAbility>, static_cast<std::size_t>(ItemQuality::Unique) + 1> bonuses;

    // Melee weapons
    std::string sfxHitName;

    // Ranged weapons
    float reloadCd = 0;
    int ammoCount = noMagazine;
    int projectileCount = 1;
    float frontBarrelDistance = 0.2f;
    float aoeDamageRadius = 0;
    bool isShotgun = false;
    bool isProjectileRandomized = false;
    bool isThrowableParabolic = false;
    std::string bulletPrefabName = "Bullet";
    std::string hitVfxName;
    std::string hitSfxName;
    std::string sfxShootName;
    std::string sfxShootSecondaryName;
    std::string sfxReloadStartName;
    std::string sfxReloadEndName;

    /// The address stays valid. Throws when the table lacks the kind.
    static const WeaponKind& Of(WeaponType weaponType);

    /// The damage of one shot or strike before multipliers: a full magazine and its reload together deliver `dps`.
    float GetBaseDamage() const { return GetBaseDamage(ammoCount); }
    float GetBaseDamage(int magazineSize) const;
    /// Attacks in ten seconds.
    int AttackRate() const;

    /// The bonus gained on reaching that quality, or null.
    const WeaponAbility* BonusAt(ItemQuality quality) const;
    /// All bonuses in force at that quality, that of the highest quality first.
    std::vector<WeaponAbility> AbilitiesAt(ItemQuality quality) const;
};

/// The factor on a weapon's damage from its item's quality, stars and level.
float QualityAndLevelDmgMultiplier(ItemQuality quality, int qualityLevel, int level);
