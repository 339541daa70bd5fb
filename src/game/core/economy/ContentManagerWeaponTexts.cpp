#include "game/combat/weapons/WeaponType.h"
#include "game/core/economy/ContentManager.h"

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
