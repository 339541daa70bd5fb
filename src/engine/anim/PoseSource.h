#pragma once

#include <string_view>

#include "engine/anim/Rig.h"
#include "engine/scene/Event.h"

/// A named moment of a clip has been reached.
struct AnimationEvent {
    std::string_view name;
    /// How much the clip counts in its layer's pose, from 0 to 1.
    float weight = 1;
};

/// What `Animator` and `ClipPlayer` share: a behaviour that plays clips on a rig. Time advances in the animation phase
/// of each frame while it is live, drawn or not; disabled, it keeps its state.
class PoseSource : public Behaviour {
public:
    /// When left empty: the first rig on this node or below it.
    Ref<Rig> rig;
    /// 0 pauses.
    float speed = 1;
    /// Goes on while the game is paused.
    bool isUnscaled = false;
    /// Each event is raised once and in order, however long the frame.
    Event<const AnimationEvent&> onEvent;

    /// Writes the current pose over the rest pose.
    virtual void Sample(const Model& model, Pose pose) const = 0;

protected:
    void OnEnable() override;
    virtual void Advance(float seconds) = 0;

    /// Null when there is no rig, or it has no model.
    const Model* FindModel();
    void Raise(const AnimationEvent& event) const;

private:
    friend class AnimationSystem;
};
