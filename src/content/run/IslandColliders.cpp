#include "content/run/IslandColliders.h"

#include "engine/mesh/Model.h"
#include "engine/physics/Collider.h"
#include "engine/render/island/IslandDefinition.h"

namespace {

/// Characters keep this far from the edge of the land.
constexpr float shoreMargin = 0.5f;
constexpr float stripDepth = 1;
constexpr float groundThickness = 2;

/// Whoever a leap, a rush or a shove carries into a fence comes out on its nearer side, which must never be the outer
/// one. A rush ends as far beyond the land's edge as the path grid's last squares reach, and a leap lands on whoever
/// was shoved there, so either can put a broad body's middle well into the shore's fence.
constexpr float fieldFenceThickness = 20;
constexpr float shoreFenceThickness = 6;
/// Where the sea is narrower, the fence stops short of the land across it, but is never thinner than this.
constexpr float thinnestShoreFence = 2;
constexpr float seaProbeStep = 0.5f;
/// Beyond a post where the shore bends away from the land. Deeper than anyone is carried past the fence's inner side.
constexpr float bendReach = 2;
constexpr float fenceHeight = 8;
constexpr float fencePieceLength = 2.5f;

/// Below the line of sight and of fire, so that a tree never shields anyone.
constexpr float propHeight = 1.4f;
constexpr float trunkShareOfWidth = 0.2f;
constexpr float thinnestTrunk = 0.45f;
constexpr float footHeight = 0.6f;
constexpr float leastBuildingSize = 3;
/// These spread as wide, but walkers brush through their leaves.
constexpr std::string_view undergrowth[] = {"Fern", "Bramble"};
/// Leaves out steps and rounded corners.
constexpr float solidShareOfBuilding = 0.85f;
/// Props nearer to the shore than this (a pier) are behind the fence.
constexpr float leastInland = 1.2f;

Node& AddSolid(Node& parent, const char* name, Layer layer, Vec3 position, ColliderShape shape) {
    Node& node = parent.AddChild(name, position);
    node.SetLayer(layer);
    node.Add<Collider>(shape);
    return node;
}

/// The x of each place where the shore crosses that z, from left to right: land lies between each pair.
std::vector<float> ShoreCrossings(const Curve& outline, float z) {
    std::vector<float> crossings;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2& from = outline[i];
        const Vec2& to = outline[(i + 1) % outline.size()];
        if ((from.y <= z) != (to.y <= z)) crossings.push_back(Lerp(from.x, to.x, InverseLerp(from.y, to.y, z)));
    }
    std::ranges::sort(crossings);
    return crossings;
}

void AddGround(Node& parent, const IslandDefinition& island) {
    const Rect extent = island.Extent();
    for (float z = std::floor(extent.min.y) + stripDepth / 2; z < extent.max.y; z += stripDepth) {
        const std::vector<float> crossings = ShoreCrossings(island.outline, z);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const Vec3 center((crossings[i] + crossings[i + 1]) / 2, -groundThickness / 2, z);
            const Vec3 size(crossings[i + 1] - crossings[i], groundThickness, stripDepth);
            AddSolid(parent, "Ground", Layer::Ground, center, ColliderShape::Box(size));
        }
    }
}

/// The fence stands to the right of the way from one point to the other, and reaches on beyond each by so much.
void AddFencePiece(Node& parent, Vec2 from, Vec2 to, float thickness, Vec2 extraLength) {
    const Vec2 along = Normalized(to - from);
    const Vec2 start = from - along * extraLength[0], end = to + along * extraLength[1];
    const Vec3 size(thickness, fenceHeight, Distance(start, end));
    const auto shape = ColliderShape::Box(size, {thickness / 2, fenceHeight / 2, 0});
    AddSolid(parent, "Fence", Layer::Default, FromGround((start + end) / 2.0f), shape).LookAt(FromGround(end));
}

/// As thick as the sea to the right of the way from one post to the next allows: out there the land may come no
/// nearer than half the way back to the fence's own shore.
float ShoreFenceThickness(const IslandDefinition& island, Vec2 from, Vec2 to) {
    const Vec2 along = Normalized(to - from);
    const Vec2 seaward(along.y, -along.x);
    const int steps = CeilToInt(Distance(from, to) / seaProbeStep);
    for (int i = 0; i <= steps; ++i) {
        const Vec2 post = LerpUnclamped(from, to, static_cast<float>(i) / steps);
        const float postInland = island.Inland(post);
        for (float depth = seaProbeStep; depth <= shoreFenceThickness; depth += seaProbeStep) {
            if (island.Inland(post + seaward * depth) > postInland - depth / 2) {
                return std::max(thinnestShoreFence, depth - seaProbeStep);
            }
        }
    }
    return shoreFenceThickness;
}

/// How far a piece of the shore's fence reaches on beyond its post: where the shore bends away from the land, far
/// enough that whoever is carried into the bend finds the land's side of the fence nearer than its end.
float ReachBeyondPost(Vec2 before, Vec2 post, Vec2 after) {
    const Vec2 in = post - before, out = after - post;
    // The shore runs counterclockwise, so it bends away from the land where it turns left.
    const bool bendsAway = in.x * out.y - in.y * out.x > 0;
    return bendsAway ? bendReach : shoreMargin / 2;
}

void AddFence(Node& parent, const IslandDefinition& island) {
    const Vec2 low = playField.min, high = playField.max;
    const Vec2 corners[] = {{high.x, low.y}, high, {low.x, high.y}, low};
    for (std::size_t i = 1; i < std::size(corners); ++i)
        AddFencePiece(parent, corners[i - 1], corners[i], fieldFenceThickness, Vec2(fieldFenceThickness));

    const Curve& shore = island.outline;
    const auto post = [&](std::size_t i) { return shore[i] - CurveNormal(shore, CurveEnds::Closed, i) * shoreMargin; };
    std::vector<Vec2> posts{post(0)};
    for (std::size_t i = 1; i < shore.size(); ++i) {
        if (Distance(posts.back(), post(i)) >= fencePieceLength) posts.push_back(post(i));
    }
    const std::size_t count = posts.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 &before = posts[(i + count - 1) % count], &from = posts[i];
        const Vec2 &to = posts[(i + 1) % count], &after = posts[(i + 2) % count];
        if (!playField.Contains(from) && !playField.Contains(to)) continue;
        const Vec2 reach(ReachBeyondPost(before, from, to), ReachBeyondPost(from, to, after));
        AddFencePiece(parent, from, to, ShoreFenceThickness(island, from, to), reach);
    }
}

/// The outline, seen from above, of what a walker would run into: a tree's trunk but not its crown.
Rect FootOf(const Model& model) {
    Rect foot;
    for (const MeshVertex& vertex : model.mesh.vertices) {
        const Vec2 point = ToGround(vertex.position);
        if (vertex.position.y < footHeight) foot = {glm::min(foot.min, point), glm::max(foot.max, point)};
    }
    return foot;
}

/// Round for a tree or a rock, which walkers slide past, and square for a building.
ColliderShape SolidOf(const Model& model, float scale) {
    const Rect foot = FootOf(model);
    const Vec2 size = foot.Size() * scale;
    if (std::max(size.x, size.y) < leastBuildingSize || std::ranges::count(undergrowth, model.name) > 0) {
        const float radius = model.mesh.bounds.Size().x * scale * trunkShareOfWidth;
        return ColliderShape::Standing(std::clamp(radius, thinnestTrunk, propHeight / 2), propHeight);
    }
    return ColliderShape::Box(FromGround(size * solidShareOfBuilding, propHeight),
                              FromGround(foot.Center() * scale, propHeight / 2));
}

void AddProps(Node& parent, const IslandDefinition& island) {
    for (const IslandDefinition::Prop& prop : island.props) {
        const Vec2 place = ToGround(prop.position);
        const Model* model = Models().Find(prop.model);
        if (!model || !playField.Contains(place) || island.Inland(place) < leastInland) continue;
        AddSolid(parent, "Prop", Layer::Obstacle, prop.position, SolidOf(*model, prop.scale))
            .SetLocalEuler({0, prop.heading, 0});
    }
}

}  // namespace

void AddIslandColliders(Node& parent, const IslandDefinition& island) {
    AddGround(parent, island);
    AddFence(parent, island);
    AddProps(parent, island);
}
