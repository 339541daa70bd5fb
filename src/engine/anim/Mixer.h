#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"

/// A named moment of a clip has been reached.
struct AnimationEvent {
    std::string_view name;
    /// How far the clip has faded in, or not yet out, from 0 to 1.
    float weight = 1;
};

/// The current clip of one layer, with those that are still fading out under it. A `PoseSource` owns it.
class Mixer {
public:
    /// `share` is where in the clip to begin, from 0 to 1.
    void Start(const Clip& clip, float fadeSeconds, float share = 0);
    /// Appends the events that were passed.
    void Advance(float seconds, std::vector<AnimationEvent>& events);
    void Sample(const Model& model, Pose pose) const;

    /// The clip last started, or null.
    const Clip* Current() const { return playing.empty() ? nullptr : playing.back().clip; }
    /// How many times the current clip has played; a fraction during the first.
    float Progress() const { return playing.empty() ? 0 : static_cast<float>(playing.back().turns); }
    /// The current clip does not loop and has not reached its end.
    bool IsBusy() const { return Current() && !Current()->loops && Progress() < 1; }

    /// Where blends are read.
    Vec2 blendPosition{0};

private:
    struct Playback {
        const Clip* clip;
        double turns;
        float weight;
        /// Has not been advanced yet: an event at its very start is still to come.
        bool isFresh = true;
    };

    void Fade(float seconds);
    void Advance(Playback& playback, float seconds, std::vector<AnimationEvent>& events) const;

    std::vector<Playback> playing;
    float fadeSeconds = 0;
};
