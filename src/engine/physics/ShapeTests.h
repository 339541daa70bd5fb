#pragma once

#include <optional>

#include "engine/physics/ColliderShape.h"

/// The gap between two shapes.
struct Separation {
    /// 0 or less when they touch.
    float distance = 0;
    /// From the first toward the second; zero when their cores meet.
    Vec3 direction;
};

Separation Separate(const WorldShape& a, const WorldShape& b);

/// How far `mover` gets along a unit `direction` before it touches `target`: 0 when it does already, and nothing when
/// it does not within `length`.
std::optional<float> Sweep(WorldShape mover, Vec3 direction, float length, const WorldShape& target);
