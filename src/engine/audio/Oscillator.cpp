#include "engine/audio/Oscillator.h"

namespace {

float Fraction(double cycles) {
    return static_cast<float>(cycles - static_cast<double>(static_cast<std::int64_t>(cycles)));
}

/// A parabola bent toward the sine: its error is 60 dB down, and it costs a fraction of `std::sin`.
float Sine(double cycles) {
    const float x = 1 - 2 * Fraction(cycles);
    const float parabola = 4 * x * (1 - std::abs(x));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

}  // namespace

float Oscillator::Next(float step, float ring) {
    using enum SoundLayer::Wave;
    cycles += step;
    switch (wave) {
        case Noise: return random.Range(-1.0f, 1.0f);
        case Sine: return ::Sine(cycles);
        case Triangle: return 1 - 4 * std::abs(Fraction(cycles + 0.25) - 0.5f);
        case Square: return (RoundedSaw(0, step) - RoundedSaw(0.5, step)) * 0.7f;
        case Saw: return RoundedSaw(0, step);
        case Bell: return Partials({{2, 0.35f}, {3, 0.12f}, {4.02f, 0.18f}}, step, ring);
        case Metal: return Partials({{1.59f, 0.7f}, {2.76f, 0.6f}, {3.91f, 0.4f}, {5.4f, 0.3f}}, step, ring) * 0.7f;
    }
    return 0;
}

/// The jump is rounded over two samples, which keeps overtones above the sample rate from folding back as whistles.
float Oscillator::RoundedSaw(double shift, float step) const {
    const float phase = Fraction(cycles + shift);
    const float afterJump = std::max(1 - phase / step, 0.0f);
    const float beforeJump = std::max(1 - (1 - phase) / step, 0.0f);
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

float Oscillator::Partials(std::initializer_list<Partial> overtones, float step, float ring) const {
    constexpr float highestStep = 0.45f;
    float sum = Sine(cycles);
    for (const auto [ratio, gain] : overtones) {
        if (step * ratio < highestStep) sum += Sine(cycles * ratio) * gain * ring;
    }
    return sum;
}
