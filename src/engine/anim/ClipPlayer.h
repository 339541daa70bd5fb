#pragma once

#include "engine/anim/PoseSource.h"

/// Plays one clip at a time by name, with no state machine: for crowds and props.
class ClipPlayer : public PoseSource {
public:
    /// Softens each change of clip.
    float fadeSeconds = 0.1f;

    /// May be called every frame: the current clip goes on undisturbed. Only one that has ended plays again.
    void Play(std::string_view clipName);
    /// Cuts to a place in the clip, from 0 to 1; at random, it keeps a crowd out of step.
    void PlayFrom(std::string_view clipName, float share);

    void Sample(const Model& model, Pose pose) const override { mixer.Sample(model, pose); }

private:
    void Advance(float seconds, std::vector<AnimationEvent>& events) override { mixer.Advance(seconds, events); }
    void StartClip(std::string_view clipName, float fade, float share);

    Mixer mixer;
};
