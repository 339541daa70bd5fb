#pragma once

#include <functional>
#include <vector>

#include "engine/nav/PathFinder.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Node.h"

/// The grid that walkers find their way on. A node can be walked when there is a solid of the layer Ground under it
/// and none of the layer Obstacle near it. It knows only what its last `Scan` saw. Every agent uses the grid that was
/// enabled last.
class NavGrid : public Behaviour {
public:
    using PathHandler = std::function<void(const Path&)>;

    /// Takes effect at the next `Scan`.
    GridShape layout;

    /// Null when there is none.
    static NavGrid* Active();

    /// Looks at the colliders as they are now, also in a pause. Cheap unless the ground or the layout has changed.
    void Scan();

    const GridMap& Map() const { return map; }
    bool HasNodes() const { return map.NodeCount() > 0; }
    /// With the height of the ground there. Column and row are clamped to the grid, which must have nodes.
    Vec3 NodePosition(int column, int row) const;
    /// The nearest walkable node on the position's own side of any wall; the position itself when there is none.
    Vec3 NearestNode(Vec3 position) const;

    void FindPath(Vec3 from, Vec3 to, Path& path) { finder.Find(map, from, to, path); }
    /// Answers in this grid's next frame hook, unless `asker` is gone by then.
    void RequestPath(const Object& asker, Vec3 from, Vec3 to, PathHandler onAnswer);

private:
    struct Request {
        ObjectHandle asker;
        Vec3 from;
        Vec3 to;
        PathHandler onAnswer;
    };

    void OnEnable() override;
    void OnFrame() override;
    void ScanGround();

    GridMap map;
    PathFinder finder;
    std::vector<WorldShape> scannedGround;
    /// What a scan collects, kept from one to the next.
    std::vector<WorldShape> scannedShapes;
    std::vector<Footprint> footprints;
    std::vector<Request> requests;
    Path answer;
};
