#pragma once

#include <span>
#include <vector>

#include "engine/audio/Sound.h"

/// Turns recipes into mono samples.
namespace synthesizer {

inline constexpr int sampleRate = 32000;

/// One take of the sound, the same every time. No sample reaches 1.
std::vector<float> Render(const Sound& sound, int variant);

/// What `Sound::loudness` means.
float Loudness(std::span<const float> samples);

}  // namespace synthesizer
