#include "engine/nav/PathFinder.h"

#include <limits>

namespace {

/// When the goal is a wall, nearness to the walker counts this much beside nearness to the goal: enough to choose the
/// walker's side of it, too little to stop short.
constexpr float ownSideWeight = 0.5f;
/// Room that a path first takes, for its start, its goal and a few corners, so that a walker's first paths do not
/// allocate at each point.
constexpr std::size_t firstRoom = 8;

int NearestJoined(const GridMap& map, int start, Vec2 goal, float startWeight) {
    const Vec2 from = map.PointOf(start);
    int best = start;
    float bestScore = infinity;
    for (int node = 0; node < map.NodeCount(); ++node) {
        if (!map.AreJoined(start, node)) continue;
        const Vec2 point = map.PointOf(node);
        if (SquaredLength(point - goal) >= bestScore * bestScore) continue;
        const float score = Distance(point, goal) + startWeight * Distance(point, from);
        if (score >= bestScore) continue;
        best = node;
        bestScore = score;
    }
    return best;
}

}  // namespace

float Path::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(ToGround(points[i - 1]), ToGround(points[i]));
    return length;
}

void PathFinder::Find(const GridMap& map, Vec3 from, Vec3 to, Path& path) {
    path.points.clear();
    path.points.reserve(firstRoom);
    path.reachesGoal = false;
    const int start = map.NearestWalkable(ToGround(from));
    if (start == GridMap::noNode) return;

    const Vec2 goal = ToGround(to);
    int end = map.NearestWalkable(goal);
    if (!map.IsWalkable(map.NodeAt(goal)) && map.IsInsideObstacle(goal)) {
        end = NearestJoined(map, start, goal, ownSideWeight);
    } else if (!map.AreJoined(start, end)) {
        end = NearestJoined(map, start, goal, 0);
    } else {
        path.reachesGoal = map.HasGroundAt(goal);
    }

    const Vec3 last = path.reachesGoal ? to : map.PositionOf(end);
    path.points.push_back(from);
    if (map.IsWayClear(ToGround(from), ToGround(last))) {
        path.points.push_back(last);
        return;
    }
    WalkDown(map, FieldFor(map, end), start);
    if (path.reachesGoal && goal != map.PointOf(end)) steps.push_back(to);
    AppendCorners(map, path);
}

void PathFinder::Forget() {
    for (Field& field : fields) field.goal = GridMap::noNode;
}

const PathFinder::Field& PathFinder::FieldFor(const GridMap& map, int goal) {
    auto field = std::ranges::find(fields, goal, &Field::goal);
    if (field == fields.end()) {
        field = std::ranges::min_element(fields, {}, &Field::lastUse);
        field->goal = goal;
        Flood(map, *field);
    }
    field->lastUse = ++uses;
    return *field;
}

void PathFinder::Flood(const GridMap& map, Field& field) {
    // Step costs are small whole numbers, so a ring of buckets does the work of a priority queue.
    field.costs.assign(map.NodeCount(), std::numeric_limits<int>::max());
    int waiting = 0;
    const auto reach = [&](int node, int cost) {
        if (cost >= field.costs[node]) return;
        field.costs[node] = cost;
        buckets[cost % buckets.size()].push_back(node);
        ++waiting;
    };
    reach(field.goal, 0);
    for (int cost = 0; waiting > 0; ++cost) {
        std::vector<int>& bucket = buckets[cost % buckets.size()];
        for (int node : bucket) {
            if (field.costs[node] != cost) continue;
            map.ForEachStep(node, [&](int next, bool isDiagonal) {
                reach(next, cost + (isDiagonal ? diagonalCost : straightCost));
            });
        }
        waiting -= static_cast<int>(bucket.size());
        bucket.clear();
    }
}

void PathFinder::WalkDown(const GridMap& map, const Field& field, int start) {
    steps.assign(1, map.PositionOf(start));
    for (int node = start; node != field.goal;) {
        int best = node;
        map.ForEachStep(node, [&](int next, bool isDiagonal) {
            const bool isOnShortestWay =
                field.costs[next] + (isDiagonal ? diagonalCost : straightCost) == field.costs[node];
            if (isOnShortestWay && field.costs[next] < field.costs[best]) best = next;
        });
        node = best;
        steps.push_back(map.PositionOf(node));
    }
}

void PathFinder::AppendCorners(const GridMap& map, Path& path) const {
    // Halving finds a far step that is in plain sight, if not always the farthest. The next step always counts as seen.
    for (std::size_t next = 0; next < steps.size();) {
        const Vec2 anchor = ToGround(path.points.back());
        std::size_t seen = next, hidden = steps.size();
        for (std::size_t probe = hidden - 1; probe > seen; probe = (seen + hidden) / 2) {
            (map.IsWayClear(anchor, ToGround(steps[probe])) ? seen : hidden) = probe;
        }
        path.points.push_back(steps[seen]);
        next = seen + 1;
    }
}
