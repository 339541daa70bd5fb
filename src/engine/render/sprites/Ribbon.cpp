#include "engine/render/sprites/Ribbon.h"

namespace {

/// A sharp bend would otherwise grow a long spike.
constexpr float longestMiter = 2;

/// From the middle of a band that is 2 wide to its left edge, where it turns from one direction into the other.
Vec3 Side(Vec3 before, Vec3 after, Vec3 facing) {
    const Vec3 sum = Normalized(Cross(facing, before)) + Normalized(Cross(facing, after));
    const bool isEnd = before == Vec3(0) || after == Vec3(0);
    return isEnd ? sum : Normalized(sum) * std::min(2 / Length(sum), longestMiter);
}

/// A mitered stretch is longer on one side; this keeps its pattern square to its middle line.
std::array<QuadCorner, 4> Unskewed(std::array<QuadCorner, 4> corners) {
    const Vec3 start = (corners[0].position + corners[1].position) / 2.0f;
    const Vec3 along = (corners[2].position + corners[3].position) / 2.0f - start;
    if (SquaredLength(along) <= 0) return corners;
    const float from = corners[0].uv.x, to = corners[2].uv.x;
    for (QuadCorner& corner : corners) {
        corner.uv.x = LerpUnclamped(from, to, Dot(corner.position - start, along) / SquaredLength(along));
    }
    return corners;
}

}  // namespace

void Ribbon::DrawBand(QuadBatch& batch, const View& view, std::span<const Point> points) const {
    batch.SetMatrix(Mat4(1));
    const Vec3 facing = depth == WorldDepth::Ground ? axis::down : view.forward;
    const float firstTile = Repeat(tileOffset, 1);

    std::array<QuadCorner, 2> last;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto [position, share] = points[i];
        const Vec3 before = i > 0 ? position - points[i - 1].position : Vec3(0);
        const Vec3 after = i + 1 < points.size() ? points[i + 1].position - position : Vec3(0);
        const Vec3 side = Side(before, after, facing) * (Lerp(startWidth, endWidth, share) / 2);
        const Color tint = Lerp(startColor, endColor, share) * color;
        const float u = firstTile + share * tiles;

        const std::array<QuadCorner, 2> edge{{{position - side, {u, 0}, tint}, {position + side, {u, 1}, tint}}};
        if (i > 0) batch.DrawQuad(sprite, Unskewed({last[0], last[1], edge[1], edge[0]}), additive);
        last = edge;
    }
}
