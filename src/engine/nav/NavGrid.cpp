/*
 * Builds the walkable map from the physics world and answers path questions on it. Scan drops the
 * finder's stored distances, casts for ground again only if the ground shapes or the layout
 * changed, and then hands the map fresh footprints of the obstacles. Paths can be had at once
 * through FindPath, or queued with RequestPath and answered in OnFrame.
 */
#include "engine/nav/NavGrid.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Guard.h"

namespace {

/// Ground is looked for this far above and below the grid's centre.
constexpr float groundReach = 50;
/// What lies wholly higher than this above the ground can be walked under.
constexpr float headroom = 2;

struct ActiveGrid {
    Ref<NavGrid> grid;
};

bool IsSameShape(const WorldShape& a, const WorldShape& b) {
    return a.center == b.center && a.rotation == b.rotation && a.halfExtents == b.halfExtents && a.radius == b.radius;
}

bool StandsInTheWay(const WorldShape& shape, const GridMap& map) {
    const float ground = map.PositionOf(map.NodeAt(ToGround(shape.center))).y;
    const Bounds bounds = shape.GetBounds();
    return bounds.max.y > ground && bounds.min.y < ground + headroom;
}

}  // namespace

NavGrid* NavGrid::Active() {
    NavGrid* grid = Service<ActiveGrid>().grid.Get();
    return grid && grid->IsLive() ? grid : nullptr;
}

void NavGrid::OnEnable() {
    Service<ActiveGrid>().grid = this;
}

void NavGrid::Scan() {
    // The stored distances belong to the old map, so they must go even if only obstacles have
    // moved.
    finder.Forget();
    std::vector<WorldShape>& shapes = scannedShapes;
    Physics::CollectSolids(Layer::Ground, shapes);
    if (layout != map.Layout() || !std::ranges::equal(shapes, scannedGround, IsSameShape)) {
        // This has to be a copy, because `shapes` is filled again with the obstacles below.
        scannedGround = shapes;
        ScanGround();
    }
    // StandsInTheWay looks up a node, which needs a grid that has some.
    if (!HasNodes()) return;

    Physics::CollectSolids(Layer::Obstacle, shapes);
    footprints.clear();
    for (const WorldShape& shape : shapes) {
        if (StandsInTheWay(shape, map)) {
            footprints.emplace_back(shape.center, shape.rotation, shape.halfExtents, shape.radius);
        }
    }
    map.SetObstacles(footprints);
}

void NavGrid::ScanGround() {
    map.Reset(layout);
    const auto stays = [](const RayHit& hit) {
        // Skips what is about to vanish or is not solid; a node whose ray finds nothing else stays
        // without ground.
        return !hit.collider->IsTrigger() && !hit.collider->node().IsDestroyPending();
    };
    for (int index = 0; index < map.NodeCount(); ++index) {
        const Ray down{FromGround(map.PointOf(index), layout.center.y + groundReach), axis::down};
        const RayHits hits = Physics::RaycastAll(down, 2 * groundReach, Layer::Ground);
        if (const auto top = std::ranges::find_if(hits, stays); top != hits.end()) map.SetGround(index, top->point.y);
    }
}

Vec3 NavGrid::NodePosition(int column, int row) const {
    if (!HasNodes()) throw std::logic_error("the path grid has no nodes");
    const GridShape& scanned = map.Layout();
    return map.PositionOf(std::clamp(row, 0, scanned.depth - 1) * scanned.width +
                          std::clamp(column, 0, scanned.width - 1));
}

Vec3 NavGrid::NearestNode(Vec3 position) const {
    const int nearest = map.NearestWalkable(ToGround(position));
    return nearest == GridMap::noNode ? position : map.PositionOf(nearest);
}

void NavGrid::RequestPath(const Object& asker, Vec3 from, Vec3 to, PathHandler onAnswer) {
    requests.push_back({asker.Handle(), from, to, std::move(onAnswer)});
}

void NavGrid::OnFrame() {
    // Requests that the answers make wait for the next frame.
    const std::size_t count = requests.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Moved out first, since an answer may add requests and so reallocate the vector.
        const Request request = std::move(requests[i]);
        if (!request.asker.IsAlive()) continue;
        // One `answer` serves all requests, so a handler that wants to keep its path must copy it.
        FindPath(request.from, request.to, answer);
        Guarded("path answer", [&] { request.onAnswer(answer); });
    }
    requests.erase(requests.begin(), requests.begin() + count);
}
