#pragma once

#include "game/enemies/machines/MachineBoss.h"

class LineRenderer;
class ParticleEffect;
class SpriteRenderer;

/// Rolls back and forth, and shells the spot where the player stood when its turret began to turn.
class TankBossController : public MachineBoss {
public:
    // In seconds: the turret's turn, the warning, and the barrel's return.
    float gunTurnSpeed = 0.25f;
    float attackSpeed = 0.75f;
    float attackInterval = 0.75f;
    float damageRadius = 2.75f;
    /// A share of the victim's maximum hit points.
    float damagePercentage = 0.35f;

    /// The turret.
    Ref<Node> top;
    /// The barrel, which recoils along its parent's +z.
    Ref<Node> topMuzzle;
    /// The aiming ray runs along its node.
    Ref<ParticleEffect> muzzleVfx;
    /// The glare of a shot.
    Ref<SpriteRenderer> lightSource;
    Ref<LineRenderer> lineRenderer;

private:
    void Started() override;
    Routine Fight() override;
    void ShutDown() override;

    Routine AcquireTarget();
    void EnableRay();
    Routine Fire(Vec3 spot);

    Vec3 topLocalPosCache;
};
