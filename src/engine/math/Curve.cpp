/*
 * Builds smooth curves and answers questions about their distance, normal, area, inside and
 * triangles. `PointAt` decides what lies beyond the ends, so open and closed curves share code. A
 * closed loop does not repeat its first point; the functions join the last to the first
 * themselves. The tests for crossings and ears rest on the sign of `Turn`.
 */
#include "engine/math/Curve.h"

#include <numeric>
#include <utility>

#include <glm/gtx/spline.hpp>

namespace {

// Twice the triangle's signed area: positive when a, b and c run counterclockwise, 0 when they lie
// in line.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vec2 PointAt(std::span<const Vec2> points, CurveEnds ends, int index) {
    const int count = static_cast<int>(points.size());
    return points[ends == CurveEnds::Closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

int SegmentCount(std::span<const Vec2> points, CurveEnds ends) {
    return static_cast<int>(points.size()) - (ends == CurveEnds::Open ? 1 : 0);
}

bool CrossesItself(const Curve& loop) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
        // Starts two on, because neighbours share a point. The first and last segments do too, but
        // there one turn is 0, which the strict test rejects.
        for (std::size_t j = i + 2; j < loop.size(); ++j) {
            const Vec2 &a = loop[i], &b = loop[i + 1], &c = loop[j], &d = loop[(j + 1) % loop.size()];
            // Segments that cross cannot start farther apart than their lengths together, so
            // distant pairs skip the turns.
            const bool areNear = Distance(a, c) <= Distance(a, b) + Distance(c, d);
            if (areNear && Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return true;
        }
    }
    return false;
}

}  // namespace

Curve SmoothCurve(std::span<const Vec2> points, CurveEnds ends, float spacing) {
    Curve curve;
    const auto at = [&](int index) { return PointAt(points, ends, index); };
    for (int i = 0; i < SegmentCount(points, ends); ++i) {
        const int steps = CeilToInt(Distance(at(i), at(i + 1)) / spacing);
        // The segment's end is left out, as the next one begins with it. A length of 10 at a
        // spacing of 3 takes 4 steps, at 0, 0.25, 0.5 and 0.75.
        for (int step = 0; step < steps; ++step) {
            curve.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(step) / steps));
        }
    }
    if (ends == CurveEnds::Open) curve.push_back(points.back());
    return curve;
}

float DistanceToCurve(const Curve& curve, CurveEnds ends, Vec2 point) {
    float nearest = infinity;
    Vec2 from = ends == CurveEnds::Closed ? curve.back() : curve.front();
    for (const Vec2& to : curve)
        nearest = std::min(nearest, SquaredDistanceToSegment(std::exchange(from, to), to, point));
    return std::sqrt(nearest);
}

Vec2 CurveNormal(const Curve& curve, CurveEnds ends, std::size_t index) {
    const int i = static_cast<int>(index);
    const Vec2 along = Normalized(PointAt(curve, ends, i + 1) - PointAt(curve, ends, i - 1));
    return {along.y, -along.x};
}

float LoopArea(const Curve& loop) {
    float area = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) area += Turn({}, loop[i], loop[(i + 1) % loop.size()]) / 2;
    return area;
}

bool LoopContains(const Curve& loop, Vec2 point) {
    bool isInside = false;
    Vec2 from = loop.back();
    for (const Vec2& to : loop) {
        if (RayCrosses(std::exchange(from, to), to, point)) isInside = !isInside;
    }
    return isInside;
}

std::vector<std::uint32_t> Triangulate(const Curve& loop) {
    if (CrossesItself(loop)) return {};
    std::vector<std::uint32_t> left(loop.size());
    std::iota(left.begin(), left.end(), 0);

    const auto isEar = [&](Vec2 a, Vec2 b, Vec2 c) {
        // Corners in line count as ears, so that they are cut away too. Points are compared by
        // place, so that a second point on a corner does not block the ear.
        return Turn(a, b, c) >= 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const Vec2& p = loop[other];
                   return p != a && p != b && p != c && Turn(a, b, p) > 0 && Turn(b, c, p) > 0 && Turn(c, a, p) >= 0;
               });
    };

    std::vector<std::uint32_t> triangles;
    // Moving on after each ear works round the loop, which gives fewer slivers than a fan from one corner.
    for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); i = (i + 1) % left.size()) {
        const std::uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        if (!isEar(loop[a], loop[b], loop[c])) {
            // A whole round without an ear ends the loop, with the triangles found so far.
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        // Now `i` stands at c, and the loop's step moves past it: a square gives 3, 0, 1 and then
        // 1, 2, 3.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        misses = 0;
    }
    return triangles;
}
