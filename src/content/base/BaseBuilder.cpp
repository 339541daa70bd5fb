/*
 * Turns a base layout into nodes, in one of two forms. `AddBase` makes the base that is played: a
 * node for each zone with its pay square, scenery, gates, turrets and offers, linked to the zones
 * that open after it. `AddFinishedBase` shows the base with everything bought, outer walls
 * included, and adds no zone or gate controllers. Both go through `AddScenery`, where they differ
 * in which corners get a post.
 */
#include "content/base/BaseBuilder.h"

#include "content/base/BaseSquares.h"
#include "content/base/TurretSpot.h"
#include "content/base/TurretTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Scenery.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "game/base/ExpandController.h"
#include "game/base/GateController.h"
#include "game/base/WallController.h"

namespace {

using Zone = BaseLayout::Zone;

constexpr float segment = WallController::length;
/// Below the line of sight and of fire.
constexpr float solidHeight = 1.4f;
constexpr float gateThickness = 0.5f;
constexpr float gateOpening = 3.3f;
/// How near a friend has to come, on either side.
constexpr float gateReach = 1.7f;
constexpr int belowMarkings = -2;

/// A child that stands upright at that place, however its parent lies.
Node& AddUpright(Node& parent, std::string name, Vec2 at, float heading = 0) {
    // The position and angles are set once the node has its parent, and not as local ones, since a
    // zone's root is tipped by 90 degrees.
    Node& node = parent.AddChild(std::move(name));
    node.SetPosition(FromGround(at));
    node.SetEulerAngles({0, heading, 0});
    return node;
}

Collider& AddObstacle(Node& parent, Vec2 size, float x = 0) {
    // A node of its own, because the parent may be on another layer, as a gate's root is. Raised
    // by half its height, the box stands on the ground and reaches up to 1.4.
    Node& node = parent.AddChild("Solid", {x, solidHeight / 2, 0});
    node.SetLayer(Layer::Obstacle);
    return node.Add<Collider>(ColliderShape::Box(FromGround(size, solidHeight)));
}

void AddFloor(Node& parent, const Zone& zone, Color color) {
    auto& floor = AddUpright(parent, "Floor", zone.area.Center()).Add<Scenery>();
    floor.material = {.tint = color, .isGround = true};
    for (const Vec2& tile : TilesOf(zone.area)) {
        // A checkerboard of column plus row: tile (0, 1) is dark, (1, 1) is not. Comparing with 0
        // rather than 1 matters left of and below the origin, where the remainder can be -1.
        const bool isDark = (FloorToInt(tile.x / segment) + FloorToInt(tile.y / segment)) % 2 != 0;
        const Model* model = Models().Find(isDark ? "FloorTileDark" : "FloorTile");
        // Pieces are placed relative to the floor's node, which stands at the zone's center.
        // Without the model the tile is left out.
        if (model) floor.pieces.push_back({model, Compose(FromGround(tile - zone.area.Center()), {}, Vec3(1))});
    }
}

bool IsInMidstOfBase(const BaseLayout& base, Vec2 point) {
    // The square around a corner covers the four tiles that touch it. If one of them belongs to no
    // zone, the corner lies on the edge of the base.
    return std::ranges::all_of(TilesOf({point - segment, point + segment}),
                               [&](Vec2 tile) { return base.ZoneAt(tile); });
}

bool IsGatePost(const BaseLayout& base, Vec2 point) {
    // A gate is two segments wide, so its ends are one segment from its middle; the extra tenth
    // allows for rounding. A corner at such an end gets no post.
    const auto standsBeside = [&](const BaseLayout::Gate& gate) { return Distance(gate.at, point) < 1.1f * segment; };
    return std::ranges::any_of(base.zones, [&](const Zone& zone) {
        return zone.area.Contains(point) && std::ranges::any_of(zone.gates, standsBeside);
    });
}

/// A finished base has posts at its own corners. A zone to be bought has one at each of its corners, which the run
/// shows while the ground about it is not all bought.
enum class Corners { OfWholeBase, OfAnyPart };

void AddCornerPosts(Node& parent, const BaseLayout& base, const Zone& zone, Corners corners) {
    const auto [low, high] = zone.area;
    for (const Vec2& corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
        if (IsGatePost(base, corner)) continue;
        if (corners == Corners::OfWholeBase && IsInMidstOfBase(base, corner)) continue;
        Node& post = AddUpright(parent, "Post", corner);
        post.SetTag(ExpandController::postTag);
        AddModel(post, "WallPost");
    }
}

void AddScenery(Node& parent, const BaseLayout& base, const Zone& zone, Corners corners) {
    AddFloor(parent, zone, base.floor);
    AddCornerPosts(parent, base, zone, corners);
    for (const BaseLayout::Dressing& piece : zone.dressing) {
        Node& node = AddUpright(parent, piece.model, piece.at, piece.heading);
        AddModel(node, piece.model).material.givesWay = true;
        // Being a child of the turned node, the obstacle takes the footprint as it is before
        // turning.
        AddObstacle(node, piece.Footprint());
    }
}

void AddGate(Node& zone, const BaseLayout::Gate& plan) {
    Node& root = AddUpright(zone, "Gate", plan.at, plan.heading);
    root.SetLayer(Layer::Gate);
    // Reaches 1.7 to either side of the gate, and from the ground up to 2.
    root.Add<Collider>(ColliderShape::Box({gateOpening, 2, 2 * gateReach}, axis::up), Collider::Trigger);
    AddModel(root, "Gate");
    root.Add<Animator>();
    // Only the middle is handed to the controller as the barrier. The jambs beside it stay solid.
    root.Add<GateController>().barrier = AddObstacle(root, {gateOpening, gateThickness});
    // Opening and jambs together fill two segments. If a segment were 2, each jamb would be 2 -
    // 1.65 = 0.35 wide, with its middle 1.825 from the gate's. An opening of two segments or more
    // would leave the jambs no width.
    const float jamb = segment - gateOpening / 2;
    for (const float side : {-1.0f, 1.0f}) AddObstacle(root, {jamb, gateThickness}, side * (segment - jamb / 2));
}

/// Apart from the gate, which is still dropping in when the walls look for it; and sunk, so that nobody touches it.
void MarkGate(Node& level, const BaseLayout::Gate& plan) {
    Node& mark = AddUpright(level, "GateMark", plan.at, plan.heading);
    mark.SetTag(GateController::tag);
    mark.SetLayer(Layer::Obstacle);
    // Lies between 0.2 and 0.1 below the ground. At 1.5 segments it is narrower than the gate, so
    // it does not reach into the segments next to it.
    mark.Add<Collider>(ColliderShape::Box({1.5f * segment, 0.1f, 0.1f}, {0, -0.15f, 0}), Collider::Trigger);
}

/// Turrets at rest look away from the start point.
float OutwardFrom(Vec2 at) {
    // The start point is the origin, so the place itself, taken as a direction, points away from
    // it.
    return HeadingOf(FromGround(at));
}

ExpandController& AddZone(Node& level, const BaseLayout& base, const Zone& plan) {
    Node& root = level.AddChild(fmt::format("Zone{}", plan.id), FromGround(plan.area.Center()));
    // Tips the sprite of the floor's joints onto the ground. Children must therefore be added with
    // `AddUpright`.
    root.SetLocalEuler({90, 0, 0});
    auto& joints = root.Add<SpriteRenderer>();
    joints.sprite = Sprite("floor-joints");
    joints.size = plan.area.Size();
    // One repeat for each segment, rounded so that an error in the division does not cut a tile
    // short.
    joints.tiles = glm::round(joints.size / segment);
    joints.depth = WorldDepth::Ground;
    joints.order = belowMarkings;

    auto& zone = root.Add<ExpandController>();
    zone.uid = plan.id;
    zone.isTutorial = plan.isTutorial;
    // A zone that follows no other is there from the start, unless it is the tutorial's, which has
    // yet to be paid for.
    zone.startCompleted = !plan.after && !plan.isTutorial;

    BuildPaySquare(AddUpright(root, "PaySquare", plan.paySquare), zone, plan.area);
    AddScenery(root, base, plan, Corners::OfAnyPart);
    for (const BaseLayout::Gate& gate : plan.gates) {
        AddGate(root, gate);
        MarkGate(level, gate);
    }
    for (const BaseLayout::TurretSpot& spot : plan.turrets) {
        AddTurretSpot(AddUpright(root, "Emplacement", spot.at), {}, OutwardFrom(spot.at), spot.id, spot.kind);
    }
    for (const BaseLayout::Offer& offer : plan.offers) BuildOffer(AddUpright(root, "Offer", offer.at), offer);
    return zone;
}

void AddOuterWalls(Node& parent, const BaseLayout& base, const Zone& zone, const std::string& model) {
    for (const Vec2& tile : TilesOf(zone.area)) {
        for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const Vec2 step = ToGround(HeadingDirection(heading)) * segment, at = tile + step / 2.0f;
            // A gate's middle lies between two edges, half a segment from the middle of each, so
            // 0.6 leaves out both walls. The next edge along the wall is 1.5 segments away and
            // keeps its own.
            const auto isHere = [&](const BaseLayout::Gate& gate) { return Distance(gate.at, at) < 0.6f * segment; };
            // An edge gets a wall only where the next tile is in no zone, so none stand between
            // two zones that meet.
            if (base.ZoneAt(tile + step) || std::ranges::any_of(zone.gates, isHere)) continue;
            AddModel(AddUpright(parent, "Wall", at, heading), model);
        }
    }
}

}  // namespace

void AddBase(Node& level, const BaseLayout& base) {
    std::map<int, Ref<ExpandController>> built;
    for (const Zone& plan : base.zones) {
        built[plan.id] = AddZone(level, base, plan);
        // The earlier zone must have been built by now, or its entry would be an empty reference.
        // `FindFault` reports a layout that lists them the other way round.
        if (plan.after) built[*plan.after]->showNextZones.emplace_back(built[plan.id]->node());
    }
}

void AddFinishedBase(Node& parent, const BaseLayout& base, int wallLevel) {
    for (const Zone& zone : base.zones) {
        AddScenery(parent, base, zone, Corners::OfWholeBase);
        AddOuterWalls(parent, base, zone, fmt::format("WallModel_Lv_{}", wallLevel));
        for (const auto& gate : zone.gates) AddModel(AddUpright(parent, "Gate", gate.at, gate.heading), "Gate");
        for (const auto& spot : zone.turrets) AddTurretLook(AddUpright(parent, "Turret", spot.at), spot.kind);
        for (const auto& offer : zone.offers) AddFinishedOffer(AddUpright(parent, "Offer", offer.at), offer);
    }
}
