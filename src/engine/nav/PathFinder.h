#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/nav/GridMap.h"

/// Straight stretches from a start to a goal, or to the nearest place that can be reached.
struct Path {
    /// The start first. Empty when there is nowhere to walk at all.
    std::vector<Vec3> points;
    bool reachesGoal = false;

    /// Measured on the ground.
    float Length() const;
};

/// Finds paths on a `GridMap`. A crowd heads for the same few places, so it keeps the distances from every node to
/// the latest goals, and most searches only walk down one of those. Owned by `NavGrid`.
class PathFinder {
public:
    /// Fills `path`, reusing its memory.
    void Find(const GridMap& map, Vec3 from, Vec3 to, Path& path);
    /// The map has changed.
    void Forget();

private:
    static constexpr int straightCost = 5;
    static constexpr int diagonalCost = 7;
    static constexpr int keptFields = 24;

    struct Field {
        int goal = GridMap::noNode;
        std::uint64_t lastUse = 0;
        std::vector<int> costs;
    };

    const Field& FieldFor(const GridMap& map, int goal);
    void Flood(const GridMap& map, Field& field);
    void WalkDown(const GridMap& map, const Field& field, int start);
    void AppendCorners(const GridMap& map, Path& path) const;

    std::array<Field, keptFields> fields;
    std::uint64_t uses = 0;
    std::array<std::vector<int>, diagonalCost + 1> buckets;
    std::vector<Vec3> steps;
};
