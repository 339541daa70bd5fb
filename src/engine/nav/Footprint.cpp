/*
 * Reduces a posed box to a rounded rectangle on the ground and answers distance and blocking
 * queries against it. Both queries turn world points into the rectangle's own frame and measure to
 * its sharp-edged core; the radius enters only in the last comparison or subtraction. The frame,
 * the half sizes and the reach are fixed at construction, and no query changes them.
 */
#include "engine/nav/Footprint.h"

#include <array>

namespace {

Vec2 Across(Vec2 direction) {
    return {-direction.y, direction.x};
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const float squaredLength = SquaredLength(to - from);
    return Distance(point, Lerp(from, to, squaredLength > 0 ? Dot(point - from, to - from) / squaredLength : 0));
}

}  // namespace

Footprint::Footprint(Vec3 worldCenter, Quat rotation, Vec3 halfExtents, float radius)
    : center(ToGround(worldCenter)), radius(radius) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    std::array<Vec2, 3> edges;
    for (int i = 0; i < 3; ++i) edges[i] = ToGround(axes[i] * halfExtents[i]);

    const Vec2 longest = Normalized(std::ranges::max(edges, {}, SquaredLength<2>));
    if (longest != Vec2(0)) along = longest;
    // An upright box with half extents (2, 1, 0.5) and no rotation gives half = (2, 0.5). A tilted
    // one casts a shadow with up to six sides, and the sums give the rectangle around it.
    for (const Vec2& edge : edges) half += glm::abs(Vec2(Dot(edge, along), Dot(edge, Across(along))));
    reach = glm::abs(along) * half.x + glm::abs(Across(along)) * half.y + radius;
}

float Footprint::DistanceTo(Vec2 point) const {
    return std::max(0.0f, DistanceToCore(ToLocal(point)) - radius);
}

bool Footprint::Blocks(Vec2 from, Vec2 to, float margin) const {
    const Rect area = Area(margin);
    const Vec2 low = glm::min(from, to), high = glm::max(from, to);
    if (high.x < area.min.x || low.x > area.max.x || high.y < area.min.y || low.y > area.max.y) return false;

    from = ToLocal(from);
    to = ToLocal(to);
    if (CrossesCore(from, to)) return true;
    // When the two do not cross, the shortest gap starts at an end of the segment or at a corner
    // of the rectangle, so these six distances are enough.
    float nearest = std::min(DistanceToCore(from), DistanceToCore(to));
    for (const Vec2& corner : {half, -half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}) {
        nearest = std::min(nearest, DistanceToSegment(corner, from, to));
    }
    return nearest < radius + margin;
}

Vec2 Footprint::ToLocal(Vec2 point) const {
    return {Dot(point - center, along), Dot(point - center, Across(along))};
}

float Footprint::DistanceToCore(Vec2 localPoint) const {
    return Length(glm::max(glm::abs(localPoint) - half, 0.0f));
}

bool Footprint::CrossesCore(Vec2 localFrom, Vec2 localTo) const {
    // They cross unless one of the rectangle's axes or the segment's normal keeps them apart.
    const Vec2 middle = (localFrom + localTo) * 0.5f, halfWay = (localTo - localFrom) * 0.5f;
    if (glm::any(glm::greaterThan(glm::abs(middle), half + glm::abs(halfWay)))) return false;
    // For a segment of no length both sides are 0, so a point that passed the test above counts as
    // crossing.
    return std::abs(Dot(middle, Across(halfWay))) <= Dot(half, glm::abs(Across(halfWay)));
}
