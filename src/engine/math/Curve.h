#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector.h"

/// Points on the ground plane, joined by straight lines.
using Curve = std::vector<Vec2>;

enum class CurveEnds { Open, Closed };

/// A smooth curve through the points, with about `spacing` between its own.
Curve SmoothCurve(std::span<const Vec2> points, CurveEnds ends, float spacing);

float DistanceToCurve(const Curve& curve, CurveEnds ends, Vec2 point);
/// The square of the distance from the point to the segment between `from` and `to`.
inline float SquaredDistanceToSegment(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 along = to - from;
    const float t = Clamp01(Dot(point - from, along) / std::max(SquaredLength(along), shortestDirection));
    return SquaredLength(from + along * t - point);
}
/// The unit vector to the right of the way the curve runs at that point: outward on a counterclockwise loop.
Vec2 CurveNormal(const Curve& curve, CurveEnds ends, std::size_t index);

/// Positive when it runs counterclockwise, with x to the right and z up.
float LoopArea(const Curve& loop);
bool LoopContains(const Curve& loop, Vec2 point);
/// Whether the segment crosses the line from the point toward +x, as `LoopContains` counts crossings.
inline bool RayCrosses(Vec2 from, Vec2 to, Vec2 point) {
    const bool spansRow = (from.y > point.y) != (to.y > point.y);
    const float turn = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    return spansRow && (turn > 0) == (to.y > from.y);
}
/// Three indices for each triangle of a counterclockwise loop. Empty when it crosses itself.
std::vector<std::uint32_t> Triangulate(const Curve& loop);
