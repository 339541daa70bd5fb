/*
 * Turns the "ground" of a level into an `IslandDefinition` and answers questions about places on
 * it. `Parse` works in a fixed order: the outline and its index come first, because placing props
 * asks `Inland`, and scattering comes last, because it avoids the paths, patches, clearings and
 * props read before it. `Inland` and `IsOpen` decide where a scattered prop may stand.
 */
#include "engine/render/island/IslandDefinition.h"

#include "engine/math/Random.h"

namespace {

constexpr float outlineSpacing = 0.7f;
constexpr float pathSpacing = 0.35f;
constexpr int scatterTriesPerProp = 60;

// Makes a missing list the same as an empty one, so that callers can simply loop.
std::vector<AssetValue> ItemsOf(const AssetValue& owner, std::string_view key) {
    return owner.Has(key) ? owner[key].Items() : std::vector<AssetValue>();
}

std::array<Color, 3> ParseTones(const AssetValue& palette, std::string_view key) {
    const auto tones = palette.GetList<Color>(key);
    // The indexing below counts on `Fail` not returning.
    if (tones.size() != 3) palette[key].Fail("expected 3 colors");
    return {tones[0], tones[1], tones[2]};
}

IslandDefinition::Palette ParsePalette(const AssetValue& palette) {
    palette.AllowOnly({"ground", "path", "cliff", "sand", "foam", "water", "flowers"});
    return {.ground = ParseTones(palette, "ground"),
            .path = palette.Get<Color>("path"),
            .cliff = palette.Get<Color>("cliff"),
            .sand = palette.Get<Color>("sand"),
            .foam = palette.Get("foam", colors::white),
            .water = ParseTones(palette, "water"),
            .flowers = palette.GetList<Color>("flowers")};
}

Curve ParseOutline(const AssetValue& ground) {
    const auto points = ground.GetList<Vec2>("outline");
    if (points.size() < 3) ground["outline"].Fail("expected at least 3 points");
    Curve outline = SmoothCurve(points, CurveEnds::Closed, outlineSpacing);
    // A negative area means that the points ran the other way round. Reversing them here lets
    // later code count on one direction, however the level lists them.
    if (LoopArea(outline) < 0) std::ranges::reverse(outline);
    // The triangles are thrown away; only whether there are any matters here.
    if (Triangulate(outline).empty()) ground["outline"].Fail("the shore crosses itself");
    return outline;
}

IslandDefinition::Path ParsePath(const AssetValue& path) {
    path.AllowOnly({"points", "width"});
    const auto points = path.GetList<Vec2>("points");
    if (points.size() < 2) path["points"].Fail("expected at least 2 points");
    return {SmoothCurve(points, CurveEnds::Open, pathSpacing), path.Get("width", 2.6f)};
}

// A point exactly on the edge has an `Inland` of 0 and counts as land.
Vec3 OnSurface(const IslandDefinition& island, Vec2 point) {
    return FromGround(point, island.Inland(point) < 0 ? IslandDefinition::seaLevel : 0);
}

// Throws random points into the island's box and keeps those that meet the rule, until `count`
// props stand or the tries run out.
void Scatter(IslandDefinition& island, const AssetValue& rule, Random& random) {
    rule.AllowOnly({"models", "count", "inland", "spacing", "scale"});
    const auto models = rule.GetList<std::string>("models");
    if (models.empty()) rule["models"].Fail("expected at least 1 model");
    const Vec2 inland = rule.Get("inland", Vec2(1, infinity));
    const Vec2 scale = rule.Get("scale", Vec2(0.85f, 1.15f));
    const float spacing = rule.Get("spacing", 2.0f);
    // The box grows only when the rule reaches out to sea: a least inland of -3 widens it by 3,
    // while 1 leaves it as it is.
    const Rect area = island.Extent(std::max(-inland.x, 0.0f));

    int left = rule.Get<int>("count");
    // A count of 10 allows 600 tries in all. On a crowded island fewer props than asked for are
    // placed, without an error.
    for (int tries = left * scatterTriesPerProp; left > 0 && tries > 0; --tries) {
        const Vec2 point{random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y)};
        const auto isTooNear = [&](const auto& prop) { return Distance(ToGround(prop.position), point) < spacing; };
        // Compares with all props so far, those placed by hand and those of earlier rules
        // included, but by this rule's spacing alone.
        if (std::ranges::any_of(island.props, isTooNear)) continue;
        const float distance = island.Inland(point);
        // Half the spacing is kept from paths, patches and clearings: 1 for the default of 2.
        if (distance < inland.x || distance > inland.y || !island.IsOpen(point, spacing / 2)) continue;
        // Braces evaluate from left to right, so model, heading and scale are drawn in a fixed
        // order and a seed gives the same props again.
        island.props.push_back({random.Pick(models), OnSurface(island, point), random.Range(0.0f, 360.0f),
                                random.Range(scale.x, scale.y)});
        --left;
    }
}

}  // namespace

IslandDefinition IslandDefinition::Parse(const AssetValue& ground) {
    ground.AllowOnly({"outline", "palette", "seed", "beachWidth", "blobs", "tufts", "flowers", "paths", "patches",
                      "clearings", "props", "scatter"});
    IslandDefinition island{.outline = ParseOutline(ground), .palette = ParsePalette(ground["palette"])};
    // Has to be in place before the first prop, as `OnSurface` and `Scatter` call `Inland`.
    island.outlineIndex = CurveIndex(island.outline, CurveEnds::Closed);
    // Here and below, the value that the field already has serves as the default.
    island.seed = ground.Get("seed", island.seed);
    island.beachWidth = ground.Get("beachWidth", island.beachWidth);
    island.blobs = ground.Get("blobs", island.blobs);
    island.tufts = ground.Get("tufts", island.tufts);
    island.flowers = ground.Get("flowers", island.flowers);

    for (const AssetValue& path : ItemsOf(ground, "paths")) island.paths.push_back(ParsePath(path));
    for (const AssetValue& patch : ItemsOf(ground, "patches")) {
        patch.AllowOnly({"at", "radii", "color"});
        island.patches.push_back({patch.Get<Vec2>("at"), patch.Get<Vec2>("radii"), patch.Get<Color>("color")});
    }
    for (const Vec4& box : ground.GetList<Vec4>("clearings"))
        island.clearings.push_back({{box.x, box.y}, {box.z, box.w}});
    for (const AssetValue& prop : ItemsOf(ground, "props")) {
        prop.AllowOnly({"model", "at", "heading", "scale"});
        island.props.push_back({prop.Get<std::string>("model"), OnSurface(island, prop.Get<Vec2>("at")),
                                prop.Get("heading", 0.0f), prop.Get("scale", 1.0f)});
    }
    // One generator runs through all the rules, so changing a rule also moves the props of those
    // after it.
    Random random(island.seed);
    for (const AssetValue& rule : ItemsOf(ground, "scatter")) Scatter(island, rule, random);
    return island;
}

float IslandDefinition::Inland(Vec2 point) const {
    const float distance = outlineIndex.Distance(point);
    return outlineIndex.Contains(point) ? distance : -distance;
}

bool IslandDefinition::IsBare(Vec2 point, float margin) const {
    const auto onPath = [&](const Path& path) {
        // A path 2.6 wide with a margin of 1 covers everything nearer than 2.3 to its middle.
        return DistanceToCurve(path.curve, CurveEnds::Open, point) < path.width / 2 + margin;
    };
    const auto onPatch = [&](const Patch& patch) {
        // Scales the grown ellipse to a unit circle. With radii 3 and 2 and a margin of 1, a point
        // 3.5 along x gives 3.5 / 4 = 0.875 and is covered.
        return Length((point - patch.center) / (patch.radii + margin)) < 1;
    };
    return std::ranges::none_of(patches, onPatch) && std::ranges::none_of(paths, onPath);
}

bool IslandDefinition::IsOpen(Vec2 point, float margin) const {
    const auto inClearing = [&](const Rect& box) { return Rect{box.min - margin, box.max + margin}.Contains(point); };
    return std::ranges::none_of(clearings, inClearing) && IsBare(point, margin);
}

Rect IslandDefinition::Extent(float margin) const {
    // Starts inside out, so that the first point sets both corners. An empty outline would return
    // it like that.
    Rect box{Vec2(infinity), Vec2(-infinity)};
    for (const Vec2& point : outline) box = {glm::min(box.min, point - margin), glm::max(box.max, point + margin)};
    return box;
}
