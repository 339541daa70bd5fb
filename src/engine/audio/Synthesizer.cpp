/*
 * Renders a sound recipe to mono samples. Each note of a layer becomes a strike, an oscillator
 * shaped by an envelope and up to three filters, and is added into one shared mix. The finished
 * mix is then driven, echoed and scaled, in that order, so that loudness is measured on the final
 * shape. One generator seeded from the variant feeds the layers in turn, so reordering layers or
 * random draws changes a take.
 */
#include "engine/audio/Synthesizer.h"

#include "engine/audio/Oscillator.h"

namespace synthesizer {

namespace {

/// Pitch, filters and envelope are worked out once for this many samples.
constexpr int blockLength = 16;
// 14400 Hz, short of the 16000 at which the tangent in `Tune` would run to infinity.
constexpr float highestHz = sampleRate * 0.45f;
constexpr float highestPeak = 0.97f;
constexpr float flatQ = 0.707f;

int Samples(float seconds) {
    return RoundToInt(seconds * sampleRate);
}

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    // The running state is left alone, so a strike can retune between blocks without a click.
    void Tune(float hz, float q) {
        slope = std::tan(pi * std::min(hz, highestHz) / sampleRate);
        damping = 1 / q;
        scale = 1 / (1 + slope * (slope + damping));
    }

    // `high` is solved first, so the feedback needs no delay of a sample. Multiplying the band by
    // the damping gives it a gain of 1 at its centre for any `q`.
    Output Pass(float input) {
        const float high = (input - (slope + damping) * first - second) * scale;
        const float band = slope * high + first;
        const float low = slope * band + second;
        first = 2 * band - first;
        second = 2 * low - second;
        return {low, band * damping, high};
    }

private:
    float slope = 0, damping = 0, scale = 0;
    float first = 0, second = 0;
};

struct Strike {
    float time;
    float pitch;
    float gain;
};

// Rises in a straight line, stays at 1 while more than `decay` remains, then falls to 0 along a
// power: with a curve of 2, halfway through the decay gives 0.25. An attack of 0 skips the first
// line and its division.
float Envelope(const SoundLayer& layer, float time) {
    if (time < layer.attack) return time / layer.attack;
    return std::pow(Clamp01((layer.StrikeSeconds() - time) / layer.decay), layer.curve);
}

// With a tremolo depth of 0.4 the factor starts at 1 and swings down to 0.6 and back.
float Strength(const SoundLayer& layer, float time) {
    return Envelope(layer, time) * (1 - layer.tremolo.y * (1 - std::cos(2 * pi * layer.tremolo.x * time)) / 2);
}

/// Makes up for the part of white noise that the layer's filters take away at their start.
float NoiseMakeUp(const SoundLayer& layer) {
    if (layer.wave != SoundLayer::Wave::Noise) return 1;
    float width = layer.lowpass ? layer.lowpass.from : highestHz;
    if (layer.bandpass) width = std::min(width, layer.bandpass.from / layer.q * pi / 2);
    // Noise power grows with bandwidth, hence the root: a lowpass from 3600 Hz passes a quarter of
    // 14400, which gives 2.
    return std::sqrt(highestHz / width);
}

void AddStrike(std::vector<float>& mix, const SoundLayer& layer, Strike strike, Random& random) {
    Oscillator oscillator(layer.wave, random);
    Filter lowpass, highpass, bandpass;
    const float gain = strike.gain * NoiseMakeUp(layer);
    auto position = static_cast<std::size_t>(Samples(strike.time));

    for (int done = 0, length = Samples(layer.StrikeSeconds()); done < length; done += blockLength) {
        const float time = static_cast<float>(done) / sampleRate;
        const float swept = Clamp01(time / layer.glide);
        const float pitch = strike.pitch * (1 + layer.vibrato.y * std::sin(2 * pi * layer.vibrato.x * time));
        const float step = std::clamp(layer.hz.At(swept) * pitch, 1.0f, highestHz) / sampleRate;
        if (layer.lowpass) lowpass.Tune(layer.lowpass.At(swept) * pitch, flatQ);
        if (layer.highpass) highpass.Tune(layer.highpass.At(swept) * pitch, flatQ);
        if (layer.bandpass) bandpass.Tune(layer.bandpass.At(swept) * pitch, layer.q);
        const float strength = Strength(layer, time);
        // Taken where the next block starts, so that the envelope has no steps between blocks.
        const float nextStrength = Strength(layer, time + static_cast<float>(blockLength) / sampleRate);

        for (int i = 0; i < blockLength; ++i) {
            const float envelope = LerpUnclamped(strength, nextStrength, static_cast<float>(i) / blockLength);
            float sample = oscillator.Next(step, envelope);
            if (layer.lowpass) sample = lowpass.Pass(sample).low;
            if (layer.highpass) sample = highpass.Pass(sample).high;
            if (layer.bandpass) sample = bandpass.Pass(sample).band;
            // Only a loop has more than a silent remainder to wrap around.
            if (position >= mix.size()) position %= mix.size();
            mix[position++] += sample * envelope * gain;
        }
    }
}

void AddLayer(std::vector<float>& mix, const SoundLayer& layer, float pitch, Random& random) {
    constexpr float scatteredSemitones = 6;
    const auto count = static_cast<float>(layer.notes.size());
    float index = 0;
    for (float note : layer.notes) {
        // The draws are made even without scatter, and their order is part of what makes a take
        // repeatable.
        const float semitones = note + layer.scatter * random.Range(-scatteredSemitones, scatteredSemitones);
        const float fade = Lerp(1, layer.fade, InverseLerp(0, count - 1, index));
        const Strike strike{.time = layer.at + layer.every * (index + layer.scatter * random.Value()),
                            .pitch = pitch * std::exp2(semitones / 12),
                            .gain = layer.gain * fade * (1 - layer.scatter * random.Value() / 2)};
        AddStrike(mix, layer, strike, random);
        ++index;
    }
}

float Peak(std::span<const float> samples) {
    // Starts above zero, so that a silent mix does not make the callers divide by zero.
    float peak = std::numeric_limits<float>::min();
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Brings the peak to `drive`, then bends each sample x to x / sqrt(1 + x * x), which levels off
// toward 1. A drive of 1 leaves the peak at 0.71.
void Drive(std::vector<float>& mix, float drive) {
    const float gain = drive / Peak(mix);
    for (float& sample : mix) sample = sample * gain / std::sqrt(1 + sample * gain * sample * gain);
}

/// Each repetition is duller than the last, and the whole fades out where the samples end.
void AddEcho(std::vector<float>& mix, float delay, float share) {
    constexpr float echoHz = 3500;
    Filter dulling;
    dulling.Tune(echoHz, flatQ);
    const auto lag = static_cast<std::size_t>(std::max(Samples(delay), 1));
    // Reads samples that already hold earlier echoes, so the loop must run forwards for the
    // repetitions to build on each other.
    for (std::size_t i = lag; i < mix.size(); ++i) mix[i] += dulling.Pass(mix[i - lag]).low * share;
    for (std::size_t left = 0; left < std::min(lag, mix.size()); ++left) {
        mix[mix.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(lag);
    }
}

// The gap in decibels becomes a factor, capped by the peak: going from -20 to -14 asks for about
// 2, but a mix that peaks at 0.6 gets 1.62.
void ScaleToLoudness(std::vector<float>& mix, float loudness) {
    const float gain = std::min(std::pow(10.0f, (loudness - Loudness(mix)) / 20), highestPeak / Peak(mix));
    for (float& sample : mix) sample *= gain;
}

/// The takes lie evenly across the spread, so that no two sound alike.
float PitchOfVariant(const Sound& sound, int variant) {
    // A single take would divide by zero below. Three takes with a spread of 0.1 get 0.9, 1 and
    // 1.1 times the pitch.
    if (sound.variants == 1) return sound.pitch;
    const float share = static_cast<float>(variant) / static_cast<float>(sound.variants - 1);
    return sound.pitch * Lerp(1 - sound.spread, 1 + sound.spread, share);
}

}  // namespace

std::vector<float> Render(const Sound& sound, int variant) {
    std::vector<float> mix(Samples(sound.seconds));
    Random random(variant + 1);
    for (const SoundLayer& layer : sound.layers) AddLayer(mix, layer, PitchOfVariant(sound, variant), random);
    if (sound.drive > 0) Drive(mix, sound.drive);
    if (sound.echo.y > 0) AddEcho(mix, sound.echo.x, sound.echo.y);
    ScaleToLoudness(mix, sound.loudness);
    return mix;
}

// The mean power of the loudest fifth of a second, in decibels. A shorter sound is still divided
// by the whole window, and so measures quieter.
float Loudness(std::span<const float> samples) {
    // Neither the ear nor a phone's speaker makes much of what lies below this.
    constexpr float bassHz = 180;
    constexpr std::size_t window = sampleRate / 5;
    Filter bassCut;
    bassCut.Tune(bassHz, flatQ);

    std::vector<float> energies(window);
    double energy = 0;
    double mostEnergy = 1e-12;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float heard = bassCut.Pass(samples[i]).high;
        // Adds the newest square and takes off the one that leaves the window, so nothing is
        // summed again.
        energy += heard * heard - std::exchange(energies[i % window], heard * heard);
        mostEnergy = std::max(mostEnergy, energy);
    }
    return static_cast<float>(10 * std::log10(mostEnergy / window));
}

}  // namespace synthesizer
