#pragma once

#include <vector>

#include "engine/anim/Mixer.h"
#include "engine/scene/Ref.h"

class AimConstraint;
class PoseSource;
class Rig;

/// The service that runs the animation phase: clips advance and raise their events, then joints aim, then the nodes
/// that follow joints are moved. Behaviours enter themselves when enabled.
class AnimationSystem {
public:
    AnimationSystem();

    void Add(PoseSource& source);
    void Add(AimConstraint& constraint);

private:
    void Run();
    void AdvanceSources();
    void UpdateConstraints();

    std::vector<Ref<PoseSource>> sources;
    std::vector<Ref<AimConstraint>> constraints;
    std::vector<Ref<Rig>> movedRigs;
    std::vector<AnimationEvent> events;
};
