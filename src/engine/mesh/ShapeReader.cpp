/*
 * Reads the primitive of a part through the table in `KindOf`, which pairs the keys of each kind
 * with a reader and a default for smoothing. The readers check the numbers, report faults at the
 * value that holds them, and pass the rest to the functions in `shapes`. `ReadShape` sets the
 * smoothing afterwards, so no reader deals with it.
 */
#include "engine/mesh/ShapeReader.h"

#include <fmt/format.h>

#include "engine/math/Curve.h"

namespace {

/// Of the shortest side.
constexpr float usualBevel = 0.2f;
/// A thinner box is a detail, whose bevel nobody would see.
constexpr float thinnestBeveled = 0.15f;
constexpr int usualSides = 8;
constexpr int mostSides = 64;

float Positive(const AssetValue& value) {
    const auto number = value.As<float>();
    if (number <= 0) value.Fail("must be above 0");
    return number;
}

// The default is within range, so a failure means that the key is there to report on.
int Sides(const AssetValue& part) {
    const int sides = part.Get("sides", usualSides);
    if (sides < 3 || sides > mostSides) part["sides"].Fail(fmt::format("must be from 3 to {}", mostSides));
    return sides;
}

// The bevel eats into a side from both ends, so it must stay under half: below 0.5 for a side of
// 1.
float Bevel(const AssetValue& part, float shortestSide, float usual) {
    const float bevel = part.Get("bevel", usual);
    if (bevel < 0 || bevel * 2 >= shortestSide) part["bevel"].Fail("must be from 0 to under half the shortest side");
    return bevel;
}

template <class Point>
std::vector<Point> Points(const AssetValue& list, std::size_t least) {
    std::vector<Point> points;
    for (const AssetValue& item : list.Items()) points.push_back(item.As<Point>());
    if (points.size() < least) list.Fail(fmt::format("needs at least {} points", least));
    return points;
}

// Accepts either direction and returns the loop that `Triangulate` accepted. A result without
// triangles is taken as a crossing.
Curve Outline(const AssetValue& list) {
    Curve outline = Points<Vec2>(list, 3);
    if (LoopArea(outline) < 0) std::ranges::reverse(outline);
    if (Triangulate(outline).empty()) list.Fail("the outline crosses itself");
    return outline;
}

Shape ReadBox(const AssetValue& value, const AssetValue& part) {
    const auto size = value.As<Vec3>();
    const float shortest = std::min({size.x, size.y, size.z});
    if (shortest <= 0) value.Fail("each side must be above 0");
    Vec2 taper(1);
    // One number tapers x and z alike.
    if (part.Has("taper")) taper = part["taper"].IsNumber() ? Vec2(part.Get<float>("taper")) : part.Get<Vec2>("taper");
    // A shortest side of 0.5 gets a bevel of 0.1 by default, and one of 0.1 gets none.
    return shapes::Box(size, Bevel(part, shortest, shortest < thinnestBeveled ? 0 : shortest * usualBevel), taper);
}

Shape ReadCylinder(const AssetValue& value, const AssetValue& part) {
    const auto size = value.As<Vec3>();
    // One radius may be 0, for a cone, but not both.
    if (size.x < 0 || size.y < 0 || size.x + size.y <= 0 || size.z <= 0) {
        value.Fail("expected a top radius, a bottom radius and a height");
    }
    return shapes::Cylinder(size.x, size.y, size.z, Sides(part), Bevel(part, size.z, 0));
}

Shape ReadSphere(const AssetValue& value, const AssetValue& part) {
    return shapes::Sphere(Positive(value), Sides(part));
}

Shape ReadDome(const AssetValue& value, const AssetValue& part) {
    return shapes::Dome(Positive(value), Sides(part));
}

Shape ReadTorus(const AssetValue& value, const AssetValue& part) {
    const auto radii = value.As<Vec2>();
    // With the tube thinner than the ring's radius, a hole stays open in the middle.
    if (radii.y <= 0 || radii.y >= radii.x) value.Fail("expected the ring's radius, then the tube's smaller one");
    return shapes::Torus(radii.x, radii.y, Sides(part));
}

Shape ReadLathe(const AssetValue& value, const AssetValue& part) {
    const auto profile = Points<Vec2>(value, 2);
    // `Lathe` joins its rings from the bottom up, and a reversed profile would turn the faces
    // inward. Only the ends are compared, so a profile may dip in between.
    if (profile.front().y > profile.back().y) value.Fail("must run from the bottom up");
    return shapes::Lathe(profile, Sides(part));
}

Shape ReadPrism(const AssetValue& value, const AssetValue& part) {
    const float width = Positive(part["width"]);
    return shapes::Prism(Outline(value), width, Bevel(part, width, 0));
}

Shape ReadTube(const AssetValue& value, const AssetValue& part) {
    return shapes::Tube(Points<Vec4>(value, 2), Sides(part));
}

Shape ReadRock(const AssetValue& value, const AssetValue& part) {
    return shapes::Rock(Positive(value), part.Get("seed", 1));
}

// Takes no options; the second parameter is there to fit `Kind::read`.
Shape ReadPatch(const AssetValue& value, const AssetValue&) {
    return shapes::Patch(Outline(value));
}

// One row of the table. The first key picks the kind and holds the value given to `read`, so it
// must stay first; the rest are options that `CheckKeys` lets through.
struct Kind {
    std::vector<std::string_view> keys;
    Shape (*read)(const AssetValue& value, const AssetValue& part);
    // Used when the part has no "smooth" key of its own.
    bool isSmooth;
};

// The result points into a static table and stays valid; it is null for a part without a shape.
// The first row that matches wins.
const Kind* KindOf(const AssetValue& part) {
    static const std::vector<Kind> kinds{
        {{"box", "bevel", "taper", "smooth"}, ReadBox, false},
        {{"cylinder", "bevel", "sides", "smooth"}, ReadCylinder, false},
        {{"sphere", "sides", "smooth"}, ReadSphere, true},
        {{"dome", "sides", "smooth"}, ReadDome, true},
        {{"torus", "sides", "smooth"}, ReadTorus, true},
        {{"lathe", "sides", "smooth"}, ReadLathe, false},
        {{"prism", "width", "bevel", "smooth"}, ReadPrism, false},
        {{"tube", "sides", "smooth"}, ReadTube, true},
        {{"rock", "seed", "smooth"}, ReadRock, false},
        {{"patch"}, ReadPatch, false},
    };
    const auto found = std::ranges::find_if(kinds, [&](const Kind& kind) { return part.Has(kind.keys[0]); });
    return found == kinds.end() ? nullptr : &*found;
}

}  // namespace

std::vector<std::string_view> ShapeKeysOf(const AssetValue& part) {
    const Kind* kind = KindOf(part);
    return kind ? kind->keys : std::vector<std::string_view>();
}

std::optional<Shape> ReadShape(const AssetValue& part) {
    // Wide enough to round six sides off, yet it keeps the edge of a cap.
    constexpr float smoothAngle = 70;
    const Kind* kind = KindOf(part);
    if (!kind) return std::nullopt;
    Shape shape = kind->read(part[kind->keys[0]], part);
    // Six sides meet at 60 degrees and are smoothed, while a cap meets an upright wall at 90 and
    // keeps its edge. Otherwise the angle stays 0.
    if (part.Get("smooth", kind->isSmooth)) shape.smoothAngle = smoothAngle;
    return shape;
}
