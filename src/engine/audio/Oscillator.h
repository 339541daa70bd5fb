#pragma once

#include "engine/audio/Sound.h"
#include "engine/math/Random.h"

/// The raw wave of one strike of a layer.
class Oscillator {
public:
    Oscillator(SoundLayer::Wave wave, Random& random) : wave(wave), random(random) {}

    /// `step` is the frequency in cycles a sample. `ring` falls from 1 to 0 over the strike and takes the overtones of
    /// bells and metal with it.
    float Next(float step, float ring);

private:
    struct Partial {
        float ratio;
        float gain;
    };

    float RoundedSaw(double shift, float step) const;
    float Partials(std::initializer_list<Partial> overtones, float step, float ring) const;

    SoundLayer::Wave wave;
    Random& random;
    double cycles = 0;
};
