#pragma once

#include <optional>

#include "engine/anim/Rig.h"

/// Turns a joint toward a target, on top of whatever clips are playing. It sits on the node that follows the joint:
/// `rig.Follow("head").Add<AimConstraint>()`. Joints aim from the root outward, so a chain ends up on target.
class AimConstraint : public Behaviour {
public:
    Ref<Node> target;
    /// 0 leaves the joint as the clips have it; 1 aims it fully.
    float weight = 0;
    /// Euler degrees by which the aimed joint is turned further, about its own axes: for recoil.
    Vec3 offset{0};
    /// Which of the joint's own directions is to point at the target.
    Vec3 aimAxis = axis::forward;

private:
    friend class AnimationSystem;
    friend class Rig;

    void OnEnable() override;

    /// Notes where the target is in this frame. Gives the rig when its pose has to be worked out anew.
    Rig* TakeAim();
    bool Turns(const Joint& joint) const { return targetPoint && joint.name == node().name; }
    /// All in the rig's space.
    Quat Aim(Vec3 position, Quat rotation) const;

    std::optional<Vec3> targetPoint;
};
