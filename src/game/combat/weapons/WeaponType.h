#pragma once

/// A member's name is also the name of the weapon's template and model. The shop sells those from `Scorpion` on.
enum class WeaponType {
    M4,
    Glock,
    Bat,
    Axe,
    Knife,
    Molotov,
    Grenade,
    AK,
    Crossbow,
    Hunting,
    M1,
    M19,
    MP5,
    R87,
    Revolver,
    Shotgun,
    Famas,
    GoldenAK,
    GoldenEagle,
    ZombieHand,
    Scorpion,
    HM47,
    Awp,
    DualSmg,
    Bazooka,
    ShotgunNew,
    DualVolt,
    ShatterStrike,
    XBow,
    DualBlaster,
    DragonBreath,
    Sawtooth,
    Oblivion,
};

/// The kinds that the shop may sell. Only these have bonus texts and count in the weapon screens' comparison.
constexpr bool IsShopKind(WeaponType weaponType) {
    return weaponType >= WeaponType::Scorpion;
}

enum class WeaponFamilyType { Melee, Pistol, Rifle, Throwable };
