/*
 * Sends a thrown weapon on its way and ends its flight. ThrowTo gets the projectile from
 * TakeProjectile, which places it and notes its payload, then either lobs it to a fixed point by
 * tween or hurls it as a physical bullet. A time limit backs up both ways, and EndFlight guards
 * against ending a flight twice.
 */
#include "engine/anim/EasedTurn.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/sprites/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharEquipment.h"
#include "game/combat/DangerZoneController.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/TolmoExtensions.h"
#include "game/run/GameplayManager.h"

namespace {

// Beyond a lob's 1.1 seconds, so it matters chiefly to hurled weapons, which cover at most about
// 15 * 3.5 = 52.5 units at their starting speed.
constexpr float longestFlight = 3.5f;
constexpr float othersThrowVolume = 0.3f;

constexpr float landingHeight = 0.05f;
constexpr float lobHeight = 3;
constexpr float lobSeconds = 1.1f;
constexpr float trailEndAlpha = 0.25f;

constexpr float hurlSpeed = 15;
/// Radians a second.
constexpr float hurlSpin = 20;
constexpr float hurlRadius = 0.35f;
/// Seconds' worth of damage for each level of the upgrade.
constexpr float hurlDamageSeconds = 2;

}  // namespace

void RangedWeapon::ThrowTo(CharActor& target) {
    // It leaves the hand where the rules hold it, whatever turn the thrower is still drawn in.
    const Vec3 hand = EasedTurn::InLine(node());
    Vec3 landing = AimPointAt(target);
    RangedWeapon& projectile = TakeProjectile(hand);
    // Hurl flies along the node's forward axis, so this turn is what aims it. It uses the aim
    // point before a lob's landing is lowered to the ground.
    projectile.node().SetRotation(LookRotation(Normalized(landing - hand)));
    if (isThrowableParabolic()) {
        landing.y = landingHeight;
        Lob(projectile, landing);
    } else {
        Hurl(projectile);
    }
    CallAfter(projectile, [&projectile] { projectile.EndFlight(); }, longestFlight);

    if (&projectile != this) owner->ProjectileThrowedTo(projectile, landing, 0);
    PlayShotSounds(othersThrowVolume);
    owner->ProjectilesThrowed();
}

RangedWeapon& RangedWeapon::TakeProjectile(Vec3 hand) {
    RangedWeapon& projectile =
        upgradeSpawnedWeaponLevel > 0 ? *this : Gameplay().Spawn(EnumName(weaponType()), hand).Get<RangedWeapon>();
    projectile.node().SetParent(Gameplay().world.Get());
    // Placed after the change of parent, so that it starts at the hand wherever the new parent
    // lies.
    projectile.node().SetPosition(hand);
    // The owner has to be set before the payload, because GetAdjustedDamage takes its factor from
    // the owner and would use 1 without one.
    projectile.owner = owner;
    projectile.payload = {.damage = projectile.GetAdjustedDamage(), .isOnPlayerSide = owner->IsBelongToPlayer()};
    // In flight it neither reloads nor attacks.
    projectile.SetEnabled(false);
    return projectile;
}

void RangedWeapon::Lob(RangedWeapon& projectile, Vec3 landing) const {
    TrailRenderer& trail = *projectile.trailRenderer;
    trail.isEmitting = true;
    trail.startColor = owner->isPlayer() ? colors::white : colors::red;
    trail.endColor = trail.startColor.WithAlpha(trailEndAlpha);
    tween::Jump(projectile.node(), landing, lobHeight, 1, lobSeconds).Eased(Ease::InQuad).OnComplete([&projectile] {
        projectile.EndFlight();
    });
}

void RangedWeapon::Hurl(RangedWeapon& projectile) const {
    Node& object = projectile.node();
    object.SetTag(Bullet::tag);
    object.SetLayer(Layer::Projectile);
    object.Child(0).SetLocalEuler({0, 0, 90});
    object.Child(0).SetLocalPosition({});
    object.Add<Collider>(ColliderShape::Sphere(hurlRadius), Collider::Trigger);

    auto& bullet = object.Add<Bullet>();
    Arm(bullet);
    const Weapon* measure = owner->isPlayer() ? owner->equipment->rightHandWeapon.Get() : this;
    // At upgrade level 3, with a measured damage per second of 50, a hit deals 2 * 3 * 50 = 300.
    // The player's damage follows the weapon in his right hand, not the thrown one.
    bullet.damage = hurlDamageSeconds * static_cast<float>(upgradeSpawnedWeaponLevel) * measure->GetAdjustedDps();

    RigidBody& body = *bullet.rigidbody;
    // Set ahead of the spin, so that the limit already admits its full 20 radians a second.
    body.maxAngularSpeed = hurlSpin;
    body.SetVelocity(object.Forward() * hurlSpeed);
    body.SetAngularVelocity(object.Right() * hurlSpin);
}

void RangedWeapon::EndFlight() {
    // The time limit may run out on a projectile whose flight has already ended; a node marked for
    // destruction is left alone.
    if (!node().IsDestroyPending()) DoOnProjectileEnd(node().Position());
}

void RangedWeapon::DoOnProjectileEnd(Vec3 /*contactPoint*/) {
    // The marker has a node of its own and would otherwise stay on the ground after the landing.
    if (dangerZone) Destroy(dangerZone->node());
    Destroy(node());
}
