#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetLibrary.h"

/// In a recipe, one frequency or `[from, to]`. It moves by equal musical steps.
struct Glide {
    float from = 0;
    float to = 0;

    explicit operator bool() const { return from > 0; }
    float At(float progress) const { return from == to ? from : from * std::pow(to / from, progress); }
};

/// One ingredient of a sound: a tone or noise, filtered and shaped, struck once or several times. The recipe's keys are
/// the names of these fields. Times are seconds.
struct SoundLayer {
    /// `Bell` is a soft mallet tone; `Metal` has the clashing overtones of a struck plate.
    enum class Wave { Noise, Sine, Triangle, Square, Saw, Bell, Metal };

    Wave wave = Wave::Noise;
    Glide hz;
    /// Noise has about the same strength whatever its filters, so gains compare.
    float gain = 1;

    // The envelope rises evenly, holds, and falls: evenly at `curve` 1, and ever more like a pluck above that.
    float attack = 0.002f;
    float hold = 0;
    float decay = 0.1f;
    float curve = 3;
    /// How long sweeps take; the whole strike unless set.
    float glide = 0;

    Glide lowpass;
    Glide highpass;
    Glide bandpass;
    /// The sharpness of the band pass.
    float q = 1.5f;

    /// Both are [times a second, depth]: a share of the pitch, and of the strength.
    Vec2 vibrato;
    Vec2 tremolo;

    /// The time of the first strike, and from each to the next.
    float at = 0;
    float every = 0;
    /// One strike for each, that many semitones higher. `"repeat": n` plays the list n times.
    std::vector<float> notes{0};
    /// From 0 to 1: how irregular the strikes are in time, pitch and strength. For crackle and debris.
    float scatter = 0;
    /// The strength of the last strike compared with the first.
    float fade = 1;

    float StrikeSeconds() const { return attack + hold + decay; }
};

/// The recipe of a sound: an entry in assets/sounds. With `"base"` it starts as a copy of another, whose layers its own
/// are added to.
struct Sound {
    std::string name;
    std::vector<SoundLayer> layers;

    /// In dB below full scale, for the loudest fifth of a second, bass counting little. The mix is scaled to meet it.
    float loudness = -20;
    /// Multiplies every frequency.
    float pitch = 1;
    /// Above 0, squashes the peaks, which makes a sound denser and rougher.
    float drive = 0;
    /// [delay, share that comes back].
    Vec2 echo;
    /// How many takes there are. They differ in their noise, and by up to `spread` in pitch.
    int variants = 1;
    float spread = 0.06f;

    /// Set by `"loop": seconds`. What rings past the end of a loop is heard at its beginning.
    bool isLoop = false;
    float seconds = 0;
};

const AssetLibrary<Sound>& Sounds();

/// Throws `AssetError` for a bad recipe.
Sound ReadSound(const std::string& name, const AssetValue& entry);
