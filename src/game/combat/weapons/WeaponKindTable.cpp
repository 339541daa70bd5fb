/*
 * Builds the weapon kinds from the asset tables. WeaponKind::Of looks a kind up by its enum name
 * in a library that is created on first use and hands each entry to ParseKind. That reads the
 * common keys, then the bonuses, then either the melee sound or the shooting values. Required keys
 * are fetched directly, while optional ones go through Read and fall back on the defaults in
 * WeaponKind.
 */
#include "engine/assets/AssetLibrary.h"
#include "game/combat/weapons/WeaponKind.h"

namespace {

template <class T>
void Read(const AssetValue& entry, std::string_view key, T& field) {
    // The field's present value is passed as the fallback, so the defaults are written once, in
    // the struct.
    field = entry.Get(key, field);
}

WeaponAbility ParseAbility(const AssetValue& entry) {
    entry.AllowOnly({"type", "stat", "effect", "trigger", "value", "level"});
    WeaponAbility ability;
    // The type comes first because it decides which further key is required, and whether "effect"
    // names a BulletEffect or a SpecialBulletEffect.
    ability.abilityType = entry.Get<WeaponAbilityType>("type");
    switch (ability.abilityType) {
        case WeaponAbilityType::Stat: ability.statType = entry.Get<StatType>("stat"); break;
        case WeaponAbilityType::BulletEffect: ability.bulletEffect = entry.Get<BulletEffect>("effect"); break;
        case WeaponAbilityType::SpecialBulletEffect:
            ability.specialBulletEffect = entry.Get<SpecialBulletEffect>("effect");
            break;
        default: break;
    }
    Read(entry, "trigger", ability.abilityTriggerType);
    Read(entry, "value", ability.value);
    Read(entry, "level", ability.abilityLevel);
    return ability;
}

void ReadBonuses(const AssetValue& entry, WeaponKind& kind) {
    // The keys below must stand in the enum's order from Rare upward, since the iterator advances
    // by one for each of them, present or not. Qualities below Rare get no bonus.
    auto bonus = kind.bonuses.begin() + static_cast<int>(ItemQuality::Rare);
    for (std::string_view key : {"rareBonus", "epicBonus", "legendaryBonus", "uniqueBonus"}) {
        if (entry.Has(key)) *bonus = ParseAbility(entry[key]);
        ++bonus;
    }
}

void ReadShooting(const AssetValue& entry, WeaponKind& kind) {
    kind.reloadCd = entry.Get<float>("reloadCd");
    kind.ammoCount = entry.Get<int>("ammoCount");
    // GetBaseDamage divides by the magazine size, so 0 must not pass. This also keeps a ranged
    // entry from giving -1, which stands for noMagazine.
    if (kind.ammoCount < 1) entry["ammoCount"].Fail("must be at least 1");
    Read(entry, "projectileCount", kind.projectileCount);
    Read(entry, "frontBarrelDistance", kind.frontBarrelDistance);
    Read(entry, "aoeDamageRadius", kind.aoeDamageRadius);
    Read(entry, "isShotgun", kind.isShotgun);
    Read(entry, "isProjectileRandomized", kind.isProjectileRandomized);
    Read(entry, "isThrowableParabolic", kind.isThrowableParabolic);
    Read(entry, "bulletPrefabName", kind.bulletPrefabName);
    Read(entry, "hitVfxName", kind.hitVfxName);
    Read(entry, "hitSfxName", kind.hitSfxName);
    Read(entry, "sfxShootName", kind.sfxShootName);
    Read(entry, "sfxShootSecondaryName", kind.sfxShootSecondaryName);
    Read(entry, "sfxReloadStartName", kind.sfxReloadStartName);
    Read(entry, "sfxReloadEndName", kind.sfxReloadEndName);
}

WeaponKind ParseKind(const std::string& name, const AssetValue& entry) {
    entry.AllowOnly({"family",
                     "dps",
                     "attackCd",
                     "range",
                     "rareBonus",
                     "epicBonus",
                     "legendaryBonus",
                     "uniqueBonus",
                     "sfxHitName",
                     "reloadCd",
                     "ammoCount",
                     "projectileCount",
                     "frontBarrelDistance",
                     "aoeDamageRadius",
                     "isShotgun",
                     "isProjectileRandomized",
                     "isThrowableParabolic",
                     "bulletPrefabName",
                     "hitVfxName",
                     "hitSfxName",
                     "sfxShootName",
                     "sfxShootSecondaryName",
                     "sfxReloadStartName",
                     "sfxReloadEndName"});
    WeaponKind kind;
    // The entry's name is its key: it must spell a member of WeaponType, and Of later searches by
    // the same name.
    kind.weaponType = ParseEnum<WeaponType>(name).value();
    kind.weaponFamilyType = entry.Get<WeaponFamilyType>("family");
    kind.dps = entry.Get<float>("dps");
    kind.attackCd = entry.Get<float>("attackCd");
    // AttackRate divides by this value.
    if (kind.attackCd <= 0) entry["attackCd"].Fail("must be above 0");
    Read(entry, "range", kind.range);
    ReadBonuses(entry, kind);
    // A melee kind keeps noMagazine as its ammoCount, which makes GetBaseDamage use dps *
    // attackCd. Shooting keys are accepted in a melee entry but not read.
    if (kind.weaponFamilyType == WeaponFamilyType::Melee) {
        Read(entry, "sfxHitName", kind.sfxHitName);
    } else {
        ReadShooting(entry, kind);
    }
    return kind;
}

}  // namespace

const WeaponKind& WeaponKind::Of(WeaponType weaponType) {
    // The library is a function-local static, so it is built on the first call and lives until the
    // program ends. Each Weapon keeps a pointer into it from its constructor on.
    static const AssetLibrary<WeaponKind> library("weapon", AssetPath("tables/weapons"), ParseKind);
    const WeaponKind* kind = library.Find(EnumName(weaponType));
    if (!kind) throw AssetError("tables/weapons: no usable entry for " + EnumName(weaponType));
    return *kind;
}
