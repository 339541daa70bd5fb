/*
 * Builds one template for each weapon type. The melee family is split off first; the remaining
 * types become thrown weapons, the flame thrower or guns. Except for the zombie's hand, a weapon's
 * model is found by the root's name, which has to be that of the type. Trails and muzzle effects
 * are created idle and handed to the weapon, which can then start them.
 */
#include "content/combat/WeaponTemplates.h"

#include "content/combat/ProjectileTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Enum.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/TrailRenderer.h"
#include "game/combat/ActorDetector.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/ThrownExplosives.h"
#include "game/combat/weapons/WeaponDragonBreath.h"
#include "game/combat/weapons/WeaponOblivion.h"
#include "game/run/PrefabData.h"

namespace {

/// The first child.
Rig& AddWeaponModel(Node& root) {
    // The model must have a rig, because the pointer is dereferenced here.
    return *AddModel(root.AddChild("Model"), root.name).GetRig();
}

// Starts without emitting, so that a weapon merely held or carried draws no band.
TrailRenderer& AddIdleTrail(Node& node, float width, float seconds) {
    TrailRenderer& trail = AddTrail(node, colors::white, width, seconds);
    trail.isEmitting = false;
    return trail;
}

// `ZombieHand` ends up with the component alone, so its `trail` stays unset and it has no "Model"
// child.
void BuildMelee(Node& root, WeaponType type) {
    auto& weapon = root.Add<MeleeWeapon>(type);
    if (type == WeaponType::ZombieHand) return;
    AddWeaponModel(root);
    weapon.trail = AddIdleTrail(root.AddChild("Tip", {0, 0, 1.3f}), 0.9f, 0.16f);
}

void AddThrownParts(RangedWeapon& weapon) {
    AddWeaponModel(weapon.node());
    // Only a weapon thrown along an arc leaves a trail.
    if (weapon.isThrowableParabolic()) weapon.trailRenderer = AddIdleTrail(weapon.node(), 0.35f, 0.3f);
}

struct Flash {
    std::string_view effect;
    Color tint;
};

// Types without a case share "MuzzleFlash". Where no tint is given, `tint` keeps the default of
// `Color`, and `AddMuzzleEffect` assigns that as well.
Flash FlashOf(WeaponType type) {
    switch (type) {
        case WeaponType::Crossbow:
        case WeaponType::XBow:
        case WeaponType::Sawtooth: return {"BowSnap"};
        case WeaponType::DualSmg: return {"EnergyFlash", Color::Hex(0xD8F6FF)};
        case WeaponType::DualVolt: return {"EnergyFlash", Color::Hex(0x5CD8FF)};
        case WeaponType::DualBlaster: return {"EnergyFlash", Color::Hex(0xFF6FA5)};
        case WeaponType::ShatterStrike: return {"EnergyFlash", Color::Hex(0xFF7ADC)};
        case WeaponType::Oblivion: return {"EnergyFlash", Color::Hex(0xC24BFF)};
        case WeaponType::DragonBreath: return {"FlameJet"};
        default: return {"MuzzleFlash"};
    }
}

void AddGunParts(RangedWeapon& weapon) {
    weapon.muzzleVfx = AddMuzzleEffect(AddWeaponModel(weapon.node()), weapon.weaponType());
}

// The model has to be added before any other child, because it is fetched again below as
// `Child(0)`.
void BuildFlameThrower(Node& root) {
    auto& weapon = root.Add<WeaponDragonBreath>();
    // On a node of its own, which the weapon stretches as it does the trigger.
    weapon.jet = AddWeaponModel(root).Follow("muzzle").AddChild("Jet");
    weapon.jet->Add<ParticleEffect>(FlashOf(weapon.weaponType()).effect, false);
    weapon.audioSource = root.Add<AudioSource>();
    weapon.audioSource->sound = "Flame";

    // From the hand on, so that it also burns those who have come nearer than the muzzle.
    Node& flame = root.Child(0);
    flame.SetLayer(Layer::Hazard);
    // Centred 2.6 ahead with a depth of 6, the box reaches from 0.4 behind the model's origin to
    // 5.6 in front of it.
    flame.Add<Collider>(ColliderShape::Box({2.4f, 3, 6}, {0, 0, 2.6f}), Collider::Trigger);
    flame.Add<ActorDetector>();
    weapon.flameThrower = flame;
}

// The types in the switch that have a class of their own pass no type to it; the plain
// `RangedWeapon` has to be told.
void BuildWeapon(Node& root, WeaponType type) {
    if (WeaponKind::Of(type).weaponFamilyType == WeaponFamilyType::Melee) return BuildMelee(root, type);
    switch (type) {
        case WeaponType::Knife: return AddThrownParts(root.Add<RangedWeapon>(type));
        case WeaponType::Grenade: return AddThrownParts(root.Add<WeaponGrenade>());
        case WeaponType::Molotov: return AddThrownParts(root.Add<WeaponMolotov>());
        case WeaponType::DragonBreath: return BuildFlameThrower(root);
        case WeaponType::Oblivion: return AddGunParts(root.Add<WeaponOblivion>());
        default: return AddGunParts(root.Add<RangedWeapon>(type));
    }
}

}  // namespace

// `gun` must have a "muzzle" joint. The effect is added to the joint itself, with no node between.
ParticleEffect& AddMuzzleEffect(Rig& gun, WeaponType type) {
    const Flash flash = FlashOf(type);
    auto& effect = gun.Follow("muzzle").Add<ParticleEffect>(flash.effect, false);
    effect.color = flash.tint;
    return effect;
}

void AddWeaponTemplates(PrefabData& data) {
    for (const WeaponType type : EnumValues<WeaponType>()) {
        // Captures the type by value, since the builder is called after the loop has ended.
        data.Prefabs.emplace_back(EnumName(type), [type](Node& root) { BuildWeapon(root, type); });
    }
}
