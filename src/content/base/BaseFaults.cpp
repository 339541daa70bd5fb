/*
 * Finds the first reason why a base layout cannot stand on an island, worded to follow the zone's
 * number. Repeated ids are looked for first; then each check goes over all zones before the next
 * check begins. That order is needed: `CheckWays` follows the links between zones, which only
 * `CheckPlace` has shown to exist and to lead backwards. Comparisons of areas allow a small
 * tolerance, so that zones may share an edge.
 */
#include <set>

#include "content/base/BaseLayout.h"
#include "engine/render/island/IslandDefinition.h"
#include "game/base/ExpandController.h"
#include "game/base/WallController.h"

namespace {

using Fault = std::optional<std::string>;
using Zone = BaseLayout::Zone;

constexpr float segment = WallController::length;
constexpr float tolerance = 0.01f;
/// Enemies appear on three sides of this.
constexpr Rect buildingGround{Vec2(-9, -6) * segment, Vec2(9, 16) * segment};
constexpr float leastInland = 1;
constexpr float propBerth = 1;
constexpr float halfWall = 0.2f;
constexpr float passageSize = 2.6f;
constexpr float startPointSize = 1.6f;

Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2.0f, center + size / 2.0f};
}

Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

bool Overlap(const Rect& a, const Rect& b) {
    // One of the two is shrunk first, so areas that merely touch do not overlap.
    return !Grown(a, -tolerance).Intersection(b).IsEmpty();
}

bool Holds(const Rect& outer, const Rect& inner) {
    // The intersection equals `inner` only when nothing of it was cut off.
    return Grown(outer, tolerance).Intersection(inner) == inner;
}

/// Along at least two segments, which leaves a way between the corner posts.
bool Meet(const Rect& a, const Rect& b) {
    // Growing one area gives neighbors a shared strip, as thin as the tolerance and as long as
    // their common edge. Its thin side only has to exist, its long side has to measure two
    // segments. Areas that touch at a corner share a tiny square and fail.
    const Vec2 shared = Grown(a, tolerance).Intersection(b).Size();
    return std::min(shared.x, shared.y) > 0 && std::max(shared.x, shared.y) > 2 * segment - tolerance;
}

Fault FindRepeatedId(const BaseLayout& base) {
    std::multiset<int> ids;
    for (const Zone& zone : base.zones) {
        ids.insert(zone.id);
        for (const auto& spot : zone.turrets) ids.insert(spot.id);
        for (const auto& offer : zone.offers) ids.insert(offer.id);
    }
    // The set is sorted, so equal ids are neighbors. Zones, turrets and offers draw on the same
    // numbers: a turret 101 clashes with a zone 101.
    const auto repeated = std::ranges::adjacent_find(ids);
    return repeated == ids.end() ? Fault() : fmt::format("the id {} is used twice", *repeated);
}

Fault CheckPlace(const BaseLayout& base, const Zone& zone) {
    if (zone.id < ExpandController::firstUid) return "needs an id from 101 on";
    for (const Zone& other : base.zones) {
        if (&other != &zone && Overlap(zone.area, other.area)) return fmt::format("overlaps zone {}", other.id);
    }
    if (!zone.after) return zone.gates.empty() ? "has no gate" : Fault();
    const Zone* before = base.ZoneWithId(*zone.after);
    // The addresses stand for the order in the list. Demanding an earlier zone also rules out
    // circles and a zone that follows itself.
    if (!before || before >= &zone || zone.isTutorial) return "must come after a zone that is listed before it";
    return Meet(zone.area, before->area) ? Fault() : fmt::format("does not meet zone {}", before->id);
}

Fault CheckGround(const Zone& zone, const IslandDefinition& island) {
    if (!Holds(buildingGround, zone.area)) return "reaches the edges where enemies appear";
    for (const Vec2& tile : TilesOf(zone.area)) {
        // Measured from the tile's middle, hence the half segment: 1 is to be left beyond its
        // edge.
        if (island.Inland(tile) < leastInland + segment / 2) return "is too near the shore";
    }
    for (const IslandDefinition::Prop& prop : island.props) {
        if (!Grown(zone.area, propBerth).Contains(ToGround(prop.position))) continue;
        return fmt::format("has a {} in its way at [{:.1f}, {:.1f}] (meters): move it or add a clearing", prop.model,
                           prop.position.x, prop.position.z);
    }
    return {};
}

bool ComesAfter(const BaseLayout& base, const Zone& zone, const Zone& earlier) {
    // Walks back along `after`, and counts a zone as coming after itself. It finds an end, and a
    // zone at each step, only because `CheckPlace` has passed.
    return &zone == &earlier || (zone.after && ComesAfter(base, *base.ZoneWithId(*zone.after), earlier));
}

/// Whether the open island can be reached from that tile, while every zone stands but `unbought` and its successors.
bool LeadsOutside(const BaseLayout& base, Vec2 tile, const Zone* unbought) {
    // Spreads from tile to tile in four directions until it steps off the building ground, which
    // counts as outside. Standing zones block it, also when the first tile is in one. `seen` lets
    // each tile spread once, so an enclosed area runs out of open tiles and the answer is false.
    std::vector<Vec2> open{tile};
    std::set<std::pair<int, int>> seen;
    while (!open.empty()) {
        const Vec2 here = open.back();
        open.pop_back();
        if (!buildingGround.Contains(here)) return true;
        const Zone* zone = base.ZoneAt(here);
        if (zone && !(unbought && ComesAfter(base, *zone, *unbought))) continue;
        if (!seen.emplace(FloorToInt(here.x / segment), FloorToInt(here.y / segment)).second) continue;
        for (const Vec2& step : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
            open.push_back(here + step * segment);
    }
    return false;
}

Fault CheckWays(const BaseLayout& base, const Zone& zone) {
    // Supposes that the zone is bought as late as possible, when all others but its successors
    // stand. Its pay square must still be within reach then. One tile will do, since the zone is a
    // single rectangle.
    if (zone.after && !LeadsOutside(base, TilesOf(zone.area).front(), &zone))
        return "can be walled in before it is bought";
    for (const BaseLayout::Gate& gate : zone.gates) {
        for (const float side : {-45.0f, 45.0f}) {
            // Half a segment at 45 degrees is about 0.35 segments forward and 0.35 sideways, which
            // lands in the two tiles in front of the gate, one on each side of its middle. Both
            // must lead out.
            const Vec2 tile = gate.at + ToGround(HeadingDirection(gate.heading + side)) * (segment / 2);
            if (!LeadsOutside(base, tile, nullptr)) return "has a gate that does not lead out of the finished base";
        }
    }
    return {};
}

struct Claim {
    std::string name;
    Rect area;
    bool mayCrossWalls = false;
};

std::vector<Claim> ClaimsOf(const Zone& zone) {
    // Claimed in every zone, so that nothing is put on the start point even from a zone beside it.
    std::vector<Claim> claims{{"the start point", Around({}, Vec2(startPointSize)), true}};
    const Vec2 square(BaseLayout::squareSize);
    // A zone that is there from the start is not paid for, so its square needs no room.
    if (zone.after || zone.isTutorial) {
        claims.push_back({"the pay square", Around(zone.paySquare, Vec2(BaseLayout::payMiddleSize))});
    }
    for (const auto& gate : zone.gates)
        claims.push_back({"a gate's passage", Around(gate.at, Vec2(passageSize)), true});
    for (const auto& spot : zone.turrets)
        claims.push_back({fmt::format("turret {}", spot.id), Around(spot.at, square)});
    for (const auto& offer : zone.offers)
        claims.push_back({fmt::format("offer {}", offer.id), Around(offer.at, square)});
    for (const auto& piece : zone.dressing) {
        const Vec2 size = piece.Footprint();
        // An odd number of quarter turns swaps width and depth: 90 gives 1 and 270 gives 3, while
        // 180 gives 2 and changes nothing.
        const bool isSideways = RoundToInt(piece.heading / 90) % 2 != 0;
        claims.push_back({"the " + piece.model, Around(piece.at, isSideways ? Vec2(size.y, size.x) : size)});
    }
    return claims;
}

Fault CheckContents(const Zone& zone) {
    const Rect inside = Grown(zone.area, -halfWall);
    // The whole pay square has to fit within the walls, although only its middle is claimed
    // against other things.
    if ((zone.after || zone.isTutorial) && !Holds(inside, Around(zone.paySquare, Vec2(BaseLayout::paySquareSize)))) {
        return "has a pay square that reaches out of its walls";
    }
    const std::vector<Claim> claims = ClaimsOf(zone);
    for (auto claim = claims.begin(); claim != claims.end(); ++claim) {
        if (!claim->mayCrossWalls && !Holds(inside, claim->area)) {
            return fmt::format("has {} outside its walls", claim->name);
        }
        // Looks only at the claims before this one, so each pair is compared once. Getting `claim`
        // itself back means that nothing overlaps.
        const auto other =
            std::find_if(claims.begin(), claim, [&](const Claim& c) { return Overlap(c.area, claim->area); });
        if (other != claim) return fmt::format("has {} overlapping {}", claim->name, other->name);
    }
    // The start point is the origin. It is in the wall when it lies within 1 of the zone's edge,
    // inside or out: an edge 0.5 away is a fault, one 1.5 away is not.
    const bool isStartInWall = Grown(zone.area, 1).Contains({}) && !Grown(zone.area, -1).Contains({});
    return isStartInWall ? "has a wall on the start point" : Fault();
}

}  // namespace

std::optional<std::string> FindFault(const BaseLayout& base, const IslandDefinition& island) {
    if (Fault fault = FindRepeatedId(base)) return fault;
    // Each check may rely on all zones having passed those before it.
    const std::function<Fault(const Zone&)> checks[] = {
        [&](const Zone& zone) { return CheckPlace(base, zone); },
        [&](const Zone& zone) { return CheckGround(zone, island); },
        [&](const Zone& zone) { return CheckWays(base, zone); },
        CheckContents,
    };
    for (const auto& check : checks) {
        for (const Zone& zone : base.zones) {
            if (const Fault fault = check(zone)) return fmt::format("zone {} {}", zone.id, *fault);
        }
    }
    return {};
}
