#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "engine/math/Rotation.h"

/// A seeded generator with its own distributions, so that one seed gives the same game on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t Next();

    /// Uniform in [0, 1], both ends included.
    float Value();
    /// True when a `Value()` falls below the chance: never at 0, always above 1.
    bool Chance(float chance) { return Value() < chance; }
    /// Both ends included.
    float Range(float from, float to);
    /// Both ends included; an empty range gives `from`.
    int Range(int from, int to);
    /// In [0, count); 0 when there is nothing to choose from.
    std::size_t Index(std::size_t count);

    Vec2 InUnitCircle();
    Vec3 InUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();
    /// Version 4, in lower case.
    std::string Uuid();

    /// `items` must not be empty.
    template <class Items>
    auto& Pick(Items& items) {
        return items[Index(std::size(items))];
    }

    /// Each item in turn, from the first, trades places with one drawn from itself and those after it.
    template <class Items>
    void Shuffle(Items& items) {
        const std::size_t count = std::size(items);
        for (std::size_t i = 0; i < count; ++i) std::swap(items[i], items[i + Index(count - i)]);
    }

private:
    template <int N>
    glm::vec<N, float> InUnitBall();
    template <int N>
    glm::vec<N, float> OnUnitBall();

    std::uint64_t state;
};
