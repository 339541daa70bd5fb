/*
 * Plays the newest clip over those it replaces, which stand before it in `playing`. `Start`
 * appends a clip, `Advance` shifts weight towards it, collects events and drops what has faded
 * out, and `Sample` blends the rest by weight.
 */
#include "engine/anim/Mixer.h"

#include "engine/anim/PoseMix.h"

void Mixer::Start(const Clip& clip, float fade, float share) {
    // A clip that is replaced before its first frame never happened: none of its events may be raised.
    if (!playing.empty() && playing.back().isFresh) playing.pop_back();
    // This also protects the division in `Fade`, which runs only with two or more clips and so
    // only after a fade above zero.
    if (fade <= 0) playing.clear();
    fadeSeconds = fade;
    playing.push_back({&clip, share, playing.empty() ? 1.0f : 0.0f});
}

void Mixer::Advance(float seconds, std::vector<AnimationEvent>& events) {
    if (playing.size() > 1) Fade(seconds);
    for (Playback& playback : playing) Advance(playback, seconds, events);
    if (playing.size() == 1) return;
    constexpr float faintest = 0.001f;
    // The newest clip is spared because it too is faint when its fade begins.
    std::erase_if(playing, [&](const Playback& old) { return &old != &playing.back() && old.weight < faintest; });
    if (playing.size() == 1) playing.back().weight = 1;
}

void Mixer::Fade(float seconds) {
    const float before = playing.back().weight;
    const float after = std::min(1.0f, before + seconds / fadeSeconds);
    // Scales the older clips to share what the newest leaves: when it goes from 0.4 to 0.7, an old
    // 0.6 is halved to 0.3. At 1 there would be a division by zero.
    for (Playback& playback : playing) playback.weight *= before < 1 ? (1 - after) / (1 - before) : 0;
    playing.back().weight = after;
}

void Mixer::Advance(Playback& playback, float seconds, std::vector<AnimationEvent>& events) const {
    // Sums of frame times miss round figures by a hair, which must not put an event or the end a frame late.
    constexpr double tolerance = 1e-5;
    const Clip& clip = *playback.clip;
    // Each window begins exactly where the last one ended, so no event is raised twice or skipped.
    // A fresh one begins slightly earlier, to include an event at its very start.
    const double from =
        std::exchange(playback.isFresh, false) ? playback.turns - tolerance : playback.turns + tolerance;
    playback.turns += static_cast<double>(seconds) / clip.length;
    if (!clip.loops && playback.turns + tolerance >= 1) playback.turns = 1;
    const double to = playback.turns + tolerance;

    const Clip& leader = clip.Leader(blendPosition);
    if (leader.events.empty()) return;
    // A clip that does not loop stops at turn 0; otherwise its end would raise the events at time
    // 0 again.
    const int lastTurn = clip.loops ? FloorToInt(to) : 0;
    for (int turn = std::max(0, FloorToInt(from)); turn <= lastTurn; ++turn) {
        for (const Clip::Marker& marker : leader.events) {
            const double at = turn + static_cast<double>(marker.time) / leader.length;
            if (at > from && at <= to) events.push_back({marker.name, playback.weight});
        }
    }
}

void Mixer::Sample(const Model& model, Pose pose) const {
    const auto sample = [&](const Playback& playback, Pose result) {
        // Only loops wrap, as a finished clip at exactly 1 would jump back to its first pose.
        const double share = playback.clip->loops ? std::fmod(playback.turns, 1.0) : playback.turns;
        playback.clip->Sample(model, static_cast<float>(share), blendPosition, result);
    };
    if (playing.size() == 1) return sample(playing[0], pose);
    PoseMix mix(pose);
    for (const Playback& playback : playing) mix.Add(playback.weight, [&](Pose part) { sample(playback, part); });
}
