#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/Node.h"

class Bullet;
class CharActor;
class Turret;

/// Where one portion of damage comes from: `actor.GetHit(damage, {.hitOwner = owner, .hittingObject = node()})`.
struct Hit {
    Ref<CharActor> hitOwner;
    /// The projectile, hazard or weapon that touched.
    Ref<Node> hittingObject;
    float knockBackMultiplier = 0;
    bool isFromExplosion = false;
    /// Of the damage number.
    std::optional<Color> damageColor;
    bool forceKnockback = false;
    /// Only a hit with an owner and a bullet can be a headshot, be critical, knock back or steal life.
    Ref<Bullet> bullet;
    Ref<Turret> turret;
};

/// What killed: `actor.HandleDeath({.isFromExplosion = true})`.
struct Death {
    bool isFromExplosion = false;
    Ref<CharActor> hitOwner;
    Ref<Bullet> bullet;
    Ref<Turret> turret;
    bool isFromDeletion = false;
};
