#pragma once

#include "engine/anim/PoseSource.h"
#include "engine/scene/Node.h"

/// Turns the "lid" joint of its `rig` as its own node is turned, so that a tween can open a chest.
class ChestLid : public PoseSource {
    void Sample(const Model& model, Pose pose) const override {
        pose[model.FindJoint("lid").value()].turn = node().LocalRotation();
    }
    void Advance(float, std::vector<AnimationEvent>&) override {}
    void OnLateFrame() override { rig->SetPoseSource(*this); }
};
