/*
 * Holds ground heights, a region label for each node and the obstacle footprints, and answers
 * where one can stand and walk. Reset comes first, then SetGround for the nodes, then
 * SetObstacles, which blocks nodes near footprints and labels what is joined; until then each node
 * is blocked. Questions about nodes read the labels, while questions about straight ways test the
 * footprints themselves and sample the ground, so they are finer than the grid.
 */
#include "engine/nav/GridMap.h"

namespace {

/// Bodies in a crowd sink a little into walls; a way that grazes one by this much still counts as clear.
constexpr float graze = 0.05f;
// Blocks needs a margin above 0, so this is the margin for mere touching.
constexpr float hair = 0.001f;
/// In nodes: how far from a blocked spot the walkable node on its side of the wall can be.
constexpr float snapReach = 3;
/// Fewer nodes than this are a nook between obstacles. A walker who strays into one would find no path out of it, so
/// it is blocked, and he starts from the nearest open ground.
constexpr std::size_t smallestRegion = 4;

}  // namespace

void GridMap::Reset(const GridShape& newLayout) {
    layout = newLayout;
    corner = ToGround(layout.center) - Vec2(layout.width, layout.depth) * (layout.nodeSize / 2);
    heights.assign(layout.width * layout.depth, std::nullopt);
    regions.assign(heights.size(), blocked);
    obstacles.clear();
}

void GridMap::SetGround(int node, std::optional<float> height) {
    heights[node] = height;
}

template <class Visit>
void GridMap::ForEachNodeIn(Rect area, Visit visit) const {
    // NodeAt clamps, so an area beyond the grid still visits nodes on its edge. Visitors have to
    // test each node themselves.
    const int first = NodeAt(area.min), last = NodeAt(area.max);
    for (int row = first / layout.width; row <= last / layout.width; ++row) {
        for (int column = first % layout.width; column <= last % layout.width; ++column) {
            visit(row * layout.width + column);
        }
    }
}

void GridMap::SetObstacles(const std::vector<Footprint>& footprints) {
    obstacles = footprints;
    if (NodeCount() == 0) return;
    // Labels are rebuilt from the heights each time, which frees the nodes of obstacles that have
    // gone.
    for (int node = 0; node < NodeCount(); ++node) regions[node] = heights[node] ? unlabelled : blocked;
    for (const Footprint& obstacle : obstacles) {
        // However thin, a wall must block a band wider than one node, or it could fall between two rows.
        const float margin = std::max(layout.clearance, layout.nodeSize / 2 + hair - obstacle.HalfThickness());
        // With nodes of size 1, a clearance of 0.3 and a half thickness of 0.1 the margin is
        // 0.401, so the band reaches 0.501 to either side of the wall's middle.
        ForEachNodeIn(obstacle.Area(margin), [&](int node) {
            if (obstacle.DistanceTo(PointOf(node)) < margin) regions[node] = blocked;
        });
    }
    LabelRegions();
}

void GridMap::LabelRegions() {
    int label = unlabelled;
    std::vector<int>& members = regionMembers;
    const auto claim = [&](int node, bool /*isDiagonal*/ = false) {
        if (regions[node] != unlabelled) return;
        regions[node] = label;
        members.push_back(node);
    };
    for (int seed = 0; seed < NodeCount(); ++seed) {
        ++label;
        members.clear();
        claim(seed);
        // The list is queue and result in one. It grows while it is walked, so this must go by
        // index, not by iterator.
        for (std::size_t next = 0; next < members.size(); ++next) ForEachStep(members[next], claim);
        // A seed that is blocked or already labelled leaves the list empty and ends here too, with
        // nothing to undo.
        if (members.size() >= smallestRegion) continue;
        for (const int node : members) regions[node] = blocked;
    }
}

// The grid must have nodes, or the upper limits of the clamps fall below 0. With the corner at (0,
// 0), nodes of size 1 and a width of 10, the point (2.7, 3.2) gives 3 * 10 + 2 = 32, whose middle
// is (2.5, 3.5).
int GridMap::NodeAt(Vec2 point) const {
    const Vec2 cell = (point - corner) / layout.nodeSize;
    return std::clamp(ToInt(cell.y), 0, layout.depth - 1) * layout.width +
           std::clamp(ToInt(cell.x), 0, layout.width - 1);
}

Vec2 GridMap::PointOf(int node) const {
    const int row = node / layout.width;
    return corner + (Vec2(node % layout.width, row) + 0.5f) * layout.nodeSize;
}

bool GridMap::HasGroundAt(Vec2 point) const {
    const Rect area{corner, corner + Vec2(layout.width, layout.depth) * layout.nodeSize};
    // The area is tested first because NodeAt would give a point outside the ground of the nearest
    // edge node.
    return area.Contains(point) && heights[NodeAt(point)].has_value();
}

bool GridMap::IsInsideObstacle(Vec2 point) const {
    return IsNearObstacle(point, hair);
}

bool GridMap::IsNearObstacle(Vec2 point, float margin) const {
    return std::ranges::any_of(obstacles,
                               [&](const Footprint& obstacle) { return obstacle.Blocks(point, point, margin); });
}

int GridMap::NearestWalkable(Vec2 point) const {
    if (NodeCount() == 0) return noNode;
    if (const int own = NodeAt(point); IsWalkable(own)) return own;

    int nearest = noNode;
    float nearestDistance = infinity;
    const auto consider = [&](int node, bool mindsWalls) {
        if (!IsWalkable(node)) return;
        const float distance = SquaredLength(PointOf(node) - point);
        if (distance >= nearestDistance || (mindsWalls && IsWalledOff(point, PointOf(node)))) return;
        nearest = node;
        nearestDistance = distance;
    };
    const float reach = snapReach * layout.nodeSize;
    ForEachNodeIn({point - reach, point + reach}, [&](int node) { consider(node, true); });
    if (nearest != noNode) return nearest;
    // Nothing near is on the point's side of the walls, so now any walkable node will do, even one
    // behind a wall.
    for (int node = 0; node < NodeCount(); ++node) consider(node, false);
    return nearest;
}

bool GridMap::IsWalledOff(Vec2 from, Vec2 to) const {
    return std::ranges::any_of(obstacles, [&](const Footprint& obstacle) {
        // An obstacle that the point itself is in does not count, or a point inside one would be
        // walled off from each node around it.
        return obstacle.Blocks(from, to, hair) && obstacle.DistanceTo(from) > hair;
    });
}

bool GridMap::IsWayClear(Vec2 from, Vec2 to) const {
    const float margin = std::max(layout.clearance - graze, hair);
    for (const Footprint& obstacle : obstacles) {
        if (!obstacle.Blocks(from, to, margin)) continue;
        // With a clearance of 0.4 the margin is 0.35. A walker 0.2 from the obstacle may go any
        // way that stays at least 0.199 from it, but one that starts 0.5 away may not come within
        // 0.35. From inside an obstacle no way is clear.
        const float present = obstacle.DistanceTo(from) - hair;
        if (present >= margin || obstacle.Blocks(from, to, std::max(present, hair))) return false;
    }
    const float longestWay = static_cast<float>(layout.width + layout.depth);
    // Two samples a node: a way of 3 nodes gets 6. The cap bounds the work for far targets, since
    // a way longer than width + depth nodes has an end off the grid. The start is not sampled, so
    // a walker just off the ground can step back on to it.
    const int samples = CeilToInt(std::min(Distance(from, to) / layout.nodeSize, longestWay) * 2);
    for (int i = 1; i <= samples; ++i) {
        if (!HasGroundAt(LerpUnclamped(from, to, static_cast<float>(i) / samples))) return false;
    }
    return true;
}

// `step` must be above 0, or a blocked way would never end the loop. A reach of 1 with a step of
// 0.4 tries 1, 0.6 and 0.2, then gives 0.
float GridMap::ClearReach(Vec2 from, Vec2 direction, float reach, float step) const {
    while (reach > 0 && !IsWayClear(from, from + direction * reach)) reach -= step;
    return std::max(reach, 0.f);
}
