#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Curve.h"

/// Answers `DistanceToCurve` and `LoopContains` for one curve, with the very same results, from the few segments that
/// can be nearest: worth it for a curve that is asked about many thousand places. Quick up to half the curve's size
/// beyond its box, and right but slow farther out.
class CurveIndex {
public:
    /// Knows no curve, and must be given one before it is asked.
    CurveIndex() = default;
    /// The curve needs at least one point.
    CurveIndex(const Curve& curve, CurveEnds ends);

    float Distance(Vec2 point) const;
    /// For a closed curve.
    bool Contains(Vec2 point) const;

private:
    struct Segment {
        Vec2 from;
        Vec2 to;
    };
    /// Indices of segments for each cell or row, one list after another.
    struct Lists {
        std::vector<std::uint32_t> starts{0};
        std::vector<std::uint32_t> members;

        void Close() { starts.push_back(static_cast<std::uint32_t>(members.size())); }
        std::span<const std::uint32_t> operator[](int list) const;
    };

    float SquaredDistance(std::span<const std::uint32_t> members, Vec2 point) const;

    std::vector<Segment> segments;
    Vec2 origin{0};
    float cellSize = 1;
    int side = 0;
    /// For each cell of a square round the curve, row by row from the least z: the segments that may be nearest to
    /// some point in it.
    Lists nearCells;
    /// For each row of the same cells: the segments that reach into it.
    Lists rowSpans;
};
