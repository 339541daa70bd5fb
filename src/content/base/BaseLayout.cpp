/*
 * Reads the "base" value of a level into a `BaseLayout` in meters and answers lookups on it.
 * `Parse` reads the zones, and each zone reads its own gates, turrets, offers and dressing,
 * passing its area down for the gates to be checked against. A reader that meets bad input calls
 * `Fail` on the value at fault, which does not return. `FindFault` judges the finished layout
 * last. The lookups give pointers into `zones`, so changing that vector invalidates them.
 */
#include "content/base/BaseLayout.h"

#include "engine/mesh/Model.h"
#include "game/base/WallController.h"

namespace {

constexpr float segment = WallController::length;

// Fractions are allowed, unlike in `WholeSegments`: things may stand anywhere between the grid
// lines.
Vec2 PlaceOf(const AssetValue& value) {
    return value.As<Vec2>() * segment;
}

template <class Vector>
Vector WholeSegments(const AssetValue& value) {
    const auto numbers = value.As<Vector>();
    // Compares every component: [2, -3] passes, [2, 1.5] fails. The test comes before the scaling,
    // as whole segments are seldom whole meters.
    if (glm::floor(numbers) != numbers) value.Fail("expected whole segments");
    return numbers * segment;
}

// A missing key gives an empty list, so every list of a zone is optional. The order of the items
// is kept.
template <class Read>
auto ReadList(const AssetValue& owner, std::string_view key, Read read) {
    std::vector<std::invoke_result_t<Read, AssetValue>> list;
    if (!owner.Has(key)) return list;
    for (const AssetValue& item : owner[key].Items()) list.push_back(read(item));
    return list;
}

// The exact comparisons of floats hold because gate and area are both whole numbers times the same
// `segment`. The edge gives the heading: for the area [0, 0, 4, 6] a gate at [2, 6] heads 0, [4,
// 3] heads 90, [2, 0] heads 180 and [0, 3] heads 270. The corner [4, 6] is strictly between
// neither pair of sides and fails.
BaseLayout::Gate ReadGate(const AssetValue& gate, const Rect& area) {
    const auto at = WholeSegments<Vec2>(gate);
    const bool isBetweenSides = at.x > area.min.x && at.x < area.max.x;
    const bool isBetweenEnds = at.y > area.min.y && at.y < area.max.y;
    if (isBetweenSides && at.y == area.max.y) return {at, 0};
    if (isBetweenEnds && at.x == area.max.x) return {at, 90};
    if (isBetweenSides && at.y == area.min.y) return {at, 180};
    if (isBetweenEnds && at.x == area.min.x) return {at, 270};
    gate.Fail("must be on an edge of its zone, and not in a corner");
}

BaseLayout::TurretSpot ReadTurret(const AssetValue& spot) {
    spot.AllowOnly({"id", "at", "kind"});
    return {spot.Get<int>("id"), PlaceOf(spot["at"]), spot.Get<TurretType>("kind")};
}

// The kind is read first, since it decides which other keys are allowed. Fields that do not belong
// to the kind keep the defaults of `Offer`.
BaseLayout::Offer ReadOffer(const AssetValue& entry) {
    using enum BaseLayout::OfferKind;
    BaseLayout::Offer offer{entry.Get<int>("id"), PlaceOf(entry["at"]), entry.Get<BaseLayout::OfferKind>("kind")};
    if (offer.kind == Follower || offer.kind == Tower) {
        entry.AllowOnly({"id", "at", "kind", "skin"});
        offer.skin = entry.Get("skin", offer.skin);
    } else if (offer.kind == Weapon || offer.kind == Armor) {
        entry.AllowOnly({"id", "at", "kind", "item", "quality"});
        if (offer.kind == Weapon) offer.weapon = entry.Get<WeaponType>("item");
        if (offer.kind == Armor) offer.armor = entry.Get<ArmorType>("item");
        offer.quality = entry.Get("quality", offer.quality);
    } else if (offer.kind == Drone) {
        entry.AllowOnly({"id", "at", "kind", "level", "effect"});
        offer.level = entry.Get("level", offer.level);
        offer.effect = entry.Get("effect", offer.effect);
    } else {
        entry.AllowOnly({"id", "at", "kind"});
    }
    return offer;
}

BaseLayout::Dressing ReadDressing(const AssetValue& entry) {
    entry.AllowOnly({"model", "at", "heading"});
    const auto model = entry.Get<std::string>("model");
    if (!Models().Has(model)) entry["model"].Fail("is not a model");
    // Without a heading the model is turned by 180, not by the 0 that `Dressing` itself starts
    // with.
    return {model, PlaceOf(entry["at"]), entry.Get("heading", 180.0f)};
}

BaseLayout::Zone ReadZone(const AssetValue& entry) {
    entry.AllowOnly({"id", "area", "after", "tutorial", "pay", "gates", "turrets", "offers", "dressing"});
    const auto sides = WholeSegments<Vec4>(entry["area"]);
    const Rect area{{sides.x, sides.y}, {sides.z, sides.w}};
    if (area.IsEmpty()) entry["area"].Fail("expected [left, near, right, far]");
    // `area` is complete before this, because the gates are checked against it and a zone without
    // "pay" puts its square in the middle.
    return {.id = entry.Get<int>("id"),
            .area = area,
            .after = entry.Has("after") ? std::optional(entry.Get<int>("after")) : std::nullopt,
            .isTutorial = entry.Get("tutorial", false),
            .paySquare = entry.Has("pay") ? PlaceOf(entry["pay"]) : area.Center(),
            .gates = ReadList(entry, "gates", [&](const AssetValue& gate) { return ReadGate(gate, area); }),
            .turrets = ReadList(entry, "turrets", ReadTurret),
            .offers = ReadList(entry, "offers", ReadOffer),
            .dressing = ReadList(entry, "dressing", ReadDressing)};
}

}  // namespace

BaseLayout BaseLayout::Parse(const AssetValue& base, const IslandDefinition& island) {
    base.AllowOnly({"floor", "zones"});
    BaseLayout layout{.zones = ReadList(base, "zones", ReadZone)};
    layout.floor = base.Get("floor", layout.floor);
    // Needs the whole layout, as a zone can name another one through `after`.
    if (const std::optional<std::string> fault = FindFault(layout, island)) base.Fail(*fault);
    return layout;
}

// A model of 2 by 3 meters on the ground gives 1.6 by 2.4. An unknown model gives zero size
// instead of failing.
Vec2 BaseLayout::Dressing::Footprint() const {
    constexpr float solidShare = 0.8f;
    const Model* shape = Models().Find(model);
    return shape ? ToGround(shape->mesh.bounds.Size()) * solidShare : Vec2(0);
}

// Where several areas contain the point, the first in `zones` wins.
const BaseLayout::Zone* BaseLayout::ZoneAt(Vec2 point) const {
    const auto zone = std::ranges::find_if(zones, [&](const Zone& each) { return each.area.Contains(point); });
    return zone == zones.end() ? nullptr : &*zone;
}

const BaseLayout::Zone* BaseLayout::ZoneWithId(int id) const {
    const auto zone = std::ranges::find(zones, id, &Zone::id);
    return zone == zones.end() ? nullptr : &*zone;
}

// Goes row by row, x fastest. Starting half a segment in keeps the last middle half a segment
// short of the far side, so small rounding errors in the repeated sums neither add nor drop a
// tile.
std::vector<Vec2> TilesOf(const Rect& area) {
    std::vector<Vec2> tiles;
    for (float z = area.min.y + segment / 2; z < area.max.y; z += segment) {
        for (float x = area.min.x + segment / 2; x < area.max.x; x += segment) tiles.emplace_back(x, z);
    }
    return tiles;
}
