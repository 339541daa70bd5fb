#pragma once

#include "engine/scene/Node.h"

class ParticleEffect;
class SpriteRenderer;

/// A chest that comes down on a parachute and opens the lucky drop when the player touches it. On the root of the
/// template "SupplyDrop".
class SupplyDropController : public Behaviour {
public:
    /// Its scale, and how far above the target its root ends up, with the chest hanging below.
    static constexpr float size = 1.5f;
    static constexpr float restHeight = 3;

    Ref<Node> parachute;
    Ref<Node> chest;
    /// Swings while it falls.
    Ref<Node> pivot;
    Ref<ParticleEffect> fallVfx;
    /// Off until it has landed.
    Ref<Collider> coll;
    Ref<SpriteRenderer> arrow;
    bool readyToClaim = false;

    void Fall(Vec3 targetPosition);

    void OnTriggerEnter(Collider& other) override;

private:
    void Land();
};
