#pragma once

#include <array>

#include "engine/anim/Pose.h"
#include "engine/mesh/Model.h"

/// Turns a pose into the weighted mean of several changes to it. Each change starts from the pose as it first was.
class PoseMix {
public:
    explicit PoseMix(Pose result) : result(result) { std::ranges::copy(result, original.begin()); }

    template <std::invocable<Pose> Change>
    void Add(float weight, Change&& change) {
        if (weight <= 0) return;
        auto changed = original;
        change(Pose(changed).first(result.size()));
        totalWeight += weight;
        for (std::size_t i = 0; i < result.size(); ++i) result[i] = Lerp(result[i], changed[i], weight / totalWeight);
    }

private:
    Pose result;
    std::array<JointPose, Model::maxJoints> original;
    float totalWeight = 0;
};
