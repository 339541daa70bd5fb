/*
 * Derives every kind of draw from one 64-bit state that `Next` advances. Results depend on the
 * order of calls and on how many numbers each consumes: a point in a ball takes a varying number,
 * an integer choice with a single outcome takes none. Changing either shifts whatever the same
 * seed yields afterwards.
 */
#include "engine/math/Random.h"

#include <fmt/core.h>

std::uint64_t Random::Next() {
    // SplitMix64: every seed is a good one, neighbouring seeds included.
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float Random::Value() {
    constexpr int bits = 24;
    // A float holds 24-bit integers exactly, and dividing by the largest, 16777215, makes 1
    // reachable.
    return static_cast<float>(Next() >> (64 - bits)) / static_cast<float>((1 << bits) - 1);
}

float Random::Range(float from, float to) {
    // Interpolation can round past an end, and `from` may be the larger one.
    return std::clamp(LerpUnclamped(from, to, Value()), std::min(from, to), std::max(from, to));
}

int Random::Range(int from, int to) {
    if (to <= from) return from;
    // Needs 64 bits, since the full `int` range has 2^32 values.
    const auto count = static_cast<std::uint64_t>(std::int64_t{to} - from + 1);
    return static_cast<int>(from + static_cast<std::int64_t>(Next() % count));
}

std::size_t Random::Index(std::size_t count) {
    return count > 1 ? static_cast<std::size_t>(Next() % count) : 0;
}

template <int N>
glm::vec<N, float> Random::InUnitBall() {
    glm::vec<N, float> point;
    // Redrawing points of the enclosing cube until one falls inside the ball keeps the spread
    // even.
    do {
        for (int i = 0; i < N; ++i) point[i] = Range(-1.0f, 1.0f);
    } while (SquaredLength(point) > 1);
    return point;
}

template <int N>
glm::vec<N, float> Random::OnUnitBall() {
    glm::vec<N, float> point(0);
    while (SquaredLength(point) == 0) point = Normalized(InUnitBall<N>());
    return point;
}

Vec2 Random::InUnitCircle() {
    return InUnitBall<2>();
}

Vec3 Random::InUnitSphere() {
    return InUnitBall<3>();
}

Vec3 Random::OnUnitSphere() {
    return OnUnitBall<3>();
}

Quat Random::Rotation() {
    const Vec4 point = OnUnitBall<4>();
    return {point.w, point.x, point.y, point.z};
}

std::string Random::Uuid() {
    // Separate statements fix the order of the two draws; the evaluation order of function
    // arguments is not fixed.
    const std::uint64_t high = Next();
    const std::uint64_t low = Next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       (low >> 48 & 0x3FFF) | 0x8000, low & 0xFFFFFFFFFFFF);
}
