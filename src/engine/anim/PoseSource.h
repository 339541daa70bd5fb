#pragma once

#include <string_view>

#include "engine/anim/Mixer.h"
#include "engine/anim/Rig.h"
#include "engine/scene/Event.h"

struct ClipSet;

/// What `Animator` and `ClipPlayer` share: a behaviour that plays clips on a rig. Time advances in the animation phase
/// of each frame while it is live, drawn or not; disabled or inactive, it keeps its state.
class PoseSource : public Behaviour {
public:
    /// When left empty: the first rig on this node or below it.
    Ref<Rig> rig;
    /// When left null: the set that the rig's model names. It must not change once it has been used.
    const ClipSet* clips = nullptr;
    float speed = 1;
    bool isPaused = false;
    /// Goes on while the game is paused.
    bool isUnscaled = false;
    /// Each event is raised once and in order, however long the frame. One at time 0 is raised in the frame in which
    /// its clip is started, even by another event's handler.
    Event<const AnimationEvent&> onEvent;

    /// Writes the current pose over the rest pose.
    virtual void Sample(const Model& model, Pose pose) const = 0;

protected:
    void OnEnable() override;
    virtual void Advance(float seconds, std::vector<AnimationEvent>& events) = 0;

    /// Null while there is none.
    const ClipSet* FindClips();
    /// Null, with an error in the log, when there is none.
    const Clip* ClipNamed(std::string_view name);
    /// Shows a clip that was started outside the animation phase.
    void MarkStarted();

private:
    friend class AnimationSystem;

    Rig* FindRig();
    /// `events` is scratch space.
    void RunFrame(std::vector<AnimationEvent>& events);

    bool hasStartedClip = false;
};
