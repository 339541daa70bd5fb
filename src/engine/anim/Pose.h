#pragma once

#include <span>

#include "engine/math/Rotation.h"

/// How far one joint is from rest: moved along its parent's axes, then turned and scaled about its own.
struct JointPose {
    Vec3 move{0};
    Quat turn;
    Vec3 scale{1};
};

inline JointPose Lerp(const JointPose& from, const JointPose& to, float t) {
    return {Lerp(from.move, to.move, t), Lerp(from.turn, to.turn, t), Lerp(from.scale, to.scale, t)};
}

/// One entry for each joint of a model.
using Pose = std::span<JointPose>;
