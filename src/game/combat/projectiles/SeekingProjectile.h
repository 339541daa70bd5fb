#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "engine/tween/TweenHandle.h"

class CharActor;
class CharAttacker;

/// What the homing arrow and the holy spear share: they fly by tweens, and strike through a target for a share of its
/// maximum hit points. They belong to the world.
class SeekingProjectile : public Behaviour {
public:
    Ref<CharAttacker> owner;
    Ref<CharActor> target;
    float speed;
    float damagePercentage;

protected:
    SeekingProjectile(float speed, float damagePercentage) : speed(speed), damagePercentage(damagePercentage) {}

    void OnFirstFrame() override { prevPos = node().Position(); }
    /// The strike is over, whether or not the target was still there. It has been forgotten.
    virtual void StrikeEnded() {}

    /// How far the enemy is from the player; nothing if it is dead or out of reach.
    static std::optional<float> DistanceInReach(const CharActor& enemy, float reach);
    bool HasLivingTarget() const;
    /// A point beside the target's center: off by between `least` and `least + 1` along both level axes.
    Vec3 PointBesideTarget(float least, float lowest, float highest) const;
    /// Flies straight at the target and on, `overshoot` times the distance in all, then hits it.
    void StrikeThrough(float overshoot);
    void FaceMotion();

    Tween flight;

private:
    void HitTarget();

    Vec3 prevPos;
};
