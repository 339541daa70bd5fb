#pragma once

#include <functional>

#include "engine/scene/Node.h"

class CharActor;

/// A boss's shot, on a trigger that the boss moves. The first actor of the player's side that it touches is reported
/// and uses it up; it flies through everything else.
class EnemyProjectile : public Behaviour {
public:
    using HitCallback = std::function<void(CharActor& actor, Node& projectile)>;

    /// It may run after the boss is gone.
    HitCallback hitActor;

    void LaunchProjectile(HitCallback onHit) { hitActor = std::move(onHit); }

    void OnTriggerEnter(Collider& other) override;
};
