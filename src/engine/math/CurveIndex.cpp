#include "engine/math/CurveIndex.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

/// Cells along each side of the square.
constexpr int cellsAcross = 48;
/// Beyond the curve's box, as a share of its larger side.
constexpr float reachShare = 0.5f;
/// Metres by which bounds are widened, so that rounding can never leave out a segment that might be nearest.
constexpr float slack = 0.01f;

}  // namespace

std::span<const std::uint32_t> CurveIndex::Lists::operator[](int list) const {
    return std::span(members).subspan(starts[list], starts[list + 1] - starts[list]);
}

CurveIndex::CurveIndex(const Curve& curve, CurveEnds ends) {
    // The pairs that `DistanceToCurve` visits.
    Vec2 last = ends == CurveEnds::Closed ? curve.back() : curve.front();
    for (const Vec2& point : curve) segments.push_back({std::exchange(last, point), point});

    Rect box{Vec2(infinity), Vec2(-infinity)};
    for (const Vec2& point : curve) box = {glm::min(box.min, point), glm::max(box.max, point)};
    const float reach = std::max(box.Size().x, box.Size().y) * reachShare + slack;
    side = cellsAcross;
    cellSize = (std::max(box.Size().x, box.Size().y) + 2 * reach) / static_cast<float>(side);
    origin = box.Center() - cellSize * static_cast<float>(side) / 2;

    // A point within `halfDiagonal` of a cell's centre is at most the nearest segment's distance from the centre plus
    // that, and at least any other's distance minus that. Only the segments within both sums can be nearest.
    const float halfDiagonal = cellSize * std::sqrt(2.0f) / 2;
    std::vector<float> distances(segments.size());
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const Vec2 center = origin + (Vec2(column, row) + 0.5f) * cellSize;
            for (std::size_t i = 0; i < segments.size(); ++i) {
                distances[i] = std::sqrt(SquaredDistanceToSegment(segments[i].from, segments[i].to, center));
            }
            const float farthest = std::ranges::min(distances) + 2 * halfDiagonal + slack;
            for (std::uint32_t i = 0; i < segments.size(); ++i) {
                if (distances[i] <= farthest) nearCells.members.push_back(i);
            }
            nearCells.Close();
        }
        const float low = origin.y + static_cast<float>(row) * cellSize - slack, high = low + cellSize + 2 * slack;
        for (std::uint32_t i = 0; i < segments.size(); ++i) {
            const auto [from, to] = segments[i];
            if (std::max(from.y, to.y) >= low && std::min(from.y, to.y) <= high) rowSpans.members.push_back(i);
        }
        rowSpans.Close();
    }
}

float CurveIndex::SquaredDistance(std::span<const std::uint32_t> members, Vec2 point) const {
    float nearest = infinity;
    for (const std::uint32_t i : members) {
        nearest = std::min(nearest, SquaredDistanceToSegment(segments[i].from, segments[i].to, point));
    }
    return nearest;
}

float CurveIndex::Distance(Vec2 point) const {
    const Vec2 cell = glm::floor((point - origin) / cellSize);
    if (glm::any(glm::lessThan(cell, Vec2(0))) || glm::any(glm::greaterThanEqual(cell, Vec2(side)))) {
        std::vector<std::uint32_t> all(segments.size());
        std::iota(all.begin(), all.end(), 0);
        return std::sqrt(SquaredDistance(all, point));
    }
    return std::sqrt(SquaredDistance(nearCells[static_cast<int>(cell.y) * side + static_cast<int>(cell.x)], point));
}

bool CurveIndex::Contains(Vec2 point) const {
    // A segment that spans the point's row reaches into the row of cells that holds it; outside them none does.
    const float row = std::floor((point.y - origin.y) / cellSize);
    if (!(row >= 0 && row < static_cast<float>(side))) return false;
    bool isInside = false;
    for (const std::uint32_t i : rowSpans[static_cast<int>(row)]) {
        if (RayCrosses(segments[i].from, segments[i].to, point)) isInside = !isInside;
    }
    return isInside;
}
