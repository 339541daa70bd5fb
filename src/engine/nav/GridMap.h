#pragma once

#include <optional>
#include <vector>

#include "engine/nav/Footprint.h"

/// Size and place of a path grid. Columns run along x, rows along z.
struct GridShape {
    Vec3 center;
    int width = 0;
    int depth = 0;
    float nodeSize = 1;
    /// How far a walker's centre keeps from obstacles.
    float clearance = 0.4f;

    bool operator==(const GridShape&) const = default;
};

/// What the last scan found: where there is ground, what stands on it, and which nodes are joined. Owned by `NavGrid`.
/// A node is named by its index, row * width + column.
class GridMap {
public:
    static constexpr int noNode = -1;

    /// Starts with no ground anywhere.
    void Reset(const GridShape& newLayout);
    void SetGround(int node, std::optional<float> height);
    /// Call it after the ground is set; it decides which nodes can be walked.
    void SetObstacles(const std::vector<Footprint>& footprints);

    const GridShape& Layout() const { return layout; }
    int NodeCount() const { return static_cast<int>(regions.size()); }
    /// The node whose square holds the point, or the nearest one on the grid's edge.
    int NodeAt(Vec2 point) const;
    Vec2 PointOf(int node) const;
    Vec3 PositionOf(int node) const { return FromGround(PointOf(node), heights[node].value_or(layout.center.y)); }

    bool IsWalkable(int node) const { return regions[node] != blocked; }
    bool AreJoined(int a, int b) const { return IsWalkable(a) && regions[a] == regions[b]; }
    /// False beyond the grid, whatever lies there.
    bool HasGroundAt(Vec2 point) const;
    bool IsInsideObstacle(Vec2 point) const;
    bool IsNearObstacle(Vec2 point, float margin) const;

    /// The nearest walkable node, on the point's own side of any wall; `noNode` when nothing can be walked.
    int NearestWalkable(Vec2 point) const;
    /// Whether a walker can go straight. One that is already too near an obstacle may do anything but get nearer.
    bool IsWayClear(Vec2 from, Vec2 to) const;
    /// How far a walker can go straight along the unit `direction`: all of `reach`, or that less whole `step`s short
    /// of the first wall, obstacle or shore; 0 when it cannot set out.
    float ClearReach(Vec2 from, Vec2 direction, float reach, float step) const;

    /// Calls `visit(neighbour, isDiagonal)` for each step that can be walked from the node. Corners are not cut.
    template <class Visit>
    void ForEachStep(int node, Visit visit) const {
        const int width = layout.width, column = node % width;
        const bool west = column > 0 && IsWalkable(node - 1);
        const bool east = column < width - 1 && IsWalkable(node + 1);
        if (west) visit(node - 1, false);
        if (east) visit(node + 1, false);
        for (int next : {node - width, node + width}) {
            if (next < 0 || next >= NodeCount() || !IsWalkable(next)) continue;
            visit(next, false);
            if (west && IsWalkable(next - 1)) visit(next - 1, true);
            if (east && IsWalkable(next + 1)) visit(next + 1, true);
        }
    }

private:
    static constexpr int blocked = -1;
    static constexpr int unlabelled = 0;

    template <class Visit>
    void ForEachNodeIn(Rect area, Visit visit) const;
    void LabelRegions();
    bool IsWalledOff(Vec2 from, Vec2 to) const;

    GridShape layout;
    Vec2 corner;
    std::vector<std::optional<float>> heights;
    std::vector<int> regions;
    std::vector<Footprint> obstacles;
    /// Where `LabelRegions` gathers a region, kept from one scan to the next.
    std::vector<int> regionMembers;
};
