/*
 * Builds the primitives as shared points and faces of indices into them. Round shapes stack rings
 * with equal numbers of corners, join neighbors with quads and cap the ends; cylinders, spheres
 * and domes are just profiles for `Lathe`. The order of rings and corners decides which way a face
 * looks, so rings run from the bottom up, or from +x to -x in a prism. Boxes instead test each
 * face against the origin.
 */
#include "engine/mesh/Shapes.h"

#include "engine/math/Curve.h"
#include "engine/math/Random.h"

namespace {

using Ring = std::vector<int>;

int AddPoint(Shape& shape, Vec3 point) {
    shape.points.push_back(point);
    return static_cast<int>(shape.points.size()) - 1;
}

/// A circle about the y axis of `turn`, with a flat side toward +z. At radius 0 all its corners are one point.
Ring AddRing(Shape& shape, Vec3 center, float radius, int sides, Quat turn = {}) {
    // The one index is repeated, so that the ring still pairs up corner by corner with its
    // neighbors.
    if (radius <= 0) return Ring(sides, AddPoint(shape, center));
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        // The half step puts eight corners at 22.5, 67.5 and so on up to 337.5 degrees, which
        // leaves a side centered on 0.
        ring.push_back(AddPoint(shape, center + turn * HeadingDirection((i + 0.5f) * 360 / sides) * radius));
    }
    return ring;
}

void AddFace(Shape& shape, std::vector<int> face) {
    // Where a ring has shrunk to a point, a quad such as {0, 1, 8, 8} becomes the triangle {0, 1,
    // 8}. A cap on such a ring keeps one index and is dropped.
    face.erase(std::ranges::unique(face).begin(), face.end());
    if (face.size() >= 3) shape.faces.push_back(std::move(face));
}

// Both rings must have the same number of corners.
void Join(Shape& shape, const Ring& lower, const Ring& upper) {
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const std::size_t next = (i + 1) % lower.size();
        AddFace(shape, {lower[i], lower[next], upper[next], upper[i]});
    }
}

void JoinAll(Shape& shape, const std::vector<Ring>& rings) {
    for (std::size_t i = 1; i < rings.size(); ++i) Join(shape, rings[i - 1], rings[i]);
}

void JoinAndClose(Shape& shape, const std::vector<Ring>& rings) {
    JoinAll(shape, rings);
    // Reversed, because the lower cap looks the opposite way from the upper one.
    AddFace(shape, Ring(rings.front().rbegin(), rings.front().rend()));
    AddFace(shape, rings.back());
}

/// For a face of a convex shape around the origin, whichever way its corners run.
void AddOutwardFace(Shape& shape, std::vector<int> face) {
    const Vec3 a = shape.points[face[0]];
    // A normal that points against the corner's own position looks toward the origin, so the face
    // is turned round. This holds only while the origin is inside the shape.
    if (Dot(Cross(shape.points[face[1]] - a, shape.points[face[2]] - a), a) < 0) std::ranges::reverse(face);
    shape.faces.push_back(std::move(face));
}

/// The points of a box, in the order of their corners (one bit for each axis). Beveled, a corner has three.
void AddBoxPoints(Shape& box, Vec3 half, float bevel) {
    for (int corner = 0; corner < 8; ++corner) {
        // Corner 5 is binary 101: +x, -y, +z.
        const Vec3 signs(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int side = 0; side < (bevel > 0 ? 3 : 1); ++side) {
            // Each of the three points keeps the full extent on one axis only. With half sizes of
            // 1 and a bevel of 0.1, corner 7 gives (1, 0.9, 0.9), (0.9, 1, 0.9) and (0.9, 0.9, 1).
            Vec3 point = half - Vec3(bevel);
            point[side] = half[side];
            box.points.push_back(point * signs);
        }
    }
}

void AddBoxFaces(Shape& box, bool isBeveled) {
    // Must match the order in which `AddBoxPoints` adds its points.
    const auto at = [&](int corner, int side) { return isBeveled ? corner * 3 + side : corner; };
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        const int alongA = 1 << a, alongB = 1 << b, alongC = 1 << c;
        // The two sides across axis a, made of the points that reach full extent on it.
        for (int o : {0, alongA}) {
            AddOutwardFace(box, {at(o, a), at(o + alongB, a), at(o + alongB + alongC, a), at(o + alongC, a)});
        }
        if (!isBeveled) continue;
        // The strips along the four edges parallel to axis a. With 6 sides, 12 strips and 8 corner
        // triangles, a beveled box has 26 faces.
        for (int o : {0, alongB, alongC, alongB + alongC}) {
            AddOutwardFace(box, {at(o, b), at(o, c), at(o + alongA, c), at(o + alongA, b)});
        }
    }
    for (int o = 0; o < 8 && isBeveled; ++o) AddOutwardFace(box, {at(o, 0), at(o, 1), at(o, 2)});
}

/// A sphere's profile from a latitude up to the pole.
std::vector<Vec2> Meridian(float radius, float fromDegrees, int steps) {
    std::vector<Vec2> profile;
    for (int i = 0; i < steps; ++i) {
        const float latitude = Radians(fromDegrees + (90 - fromDegrees) * i / steps);
        profile.emplace_back(radius * std::cos(latitude), radius * std::sin(latitude));
    }
    // Added exactly, since a rounded cosine at 90 degrees may not be 0 and would leave a tiny ring
    // in place of one point.
    profile.emplace_back(0, radius);
    return profile;
}

Curve CounterClockwise(std::span<const Vec2> outline) {
    Curve loop(outline.begin(), outline.end());
    if (LoopArea(loop) < 0) std::ranges::reverse(loop);
    return loop;
}

std::vector<glm::ivec3> TrianglesOf(const Curve& loop) {
    const std::vector<std::uint32_t> indices = Triangulate(loop);
    std::vector<glm::ivec3> triangles;
    for (std::size_t i = 0; i < indices.size(); i += 3)
        triangles.emplace_back(indices[i], indices[i + 1], indices[i + 2]);
    return triangles;
}

/// Moves each edge of a counter-clockwise outline inward.
std::vector<Vec2> Inset(const std::vector<Vec2>& points, float distance) {
    constexpr float sharpestMiter = 0.4f;
    std::vector<Vec2> inset;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 in = Normalized(points[i] - points[(i + points.size() - 1) % points.size()]);
        const Vec2 out = Normalized(points[(i + 1) % points.size()] - points[i]);
        const Vec2 inward(-in.y - out.y, in.x + out.x);
        // At a right angle the dot product is 0 and the corner moves by the distance from both
        // edges. At a sharp tip the divisor would near 0 and throw the corner far off, so it is
        // held at 0.4.
        inset.push_back(points[i] + inward * (distance / std::max(1 + Dot(in, out), sharpestMiter)));
    }
    return inset;
}

}  // namespace

Shape shapes::Box(Vec3 size, float bevel, Vec2 taper) {
    Shape box;
    AddBoxPoints(box, size * 0.5f, bevel);
    AddBoxFaces(box, bevel > 0);
    for (Vec3& point : box.points) {
        // Runs from 0 at the bottom to 1 at the top: a taper of 0.5 leaves the middle at 0.75. The
        // second component of the taper goes to z.
        const Vec2 scale = LerpUnclamped(Vec2(1), taper, point.y / size.y + 0.5f);
        point *= Vec3(scale.x, 1, scale.y);
    }
    return box;
}

Shape shapes::Cylinder(float topRadius, float bottomRadius, float height, int sides, float bevel) {
    const float top = height / 2;
    if (bevel <= 0) return Lathe(std::array{Vec2(bottomRadius, -top), Vec2(topRadius, top)}, sides);
    // A bottom radius of 0.5, a height of 1 and a bevel of 0.1 start the profile at (0.4, -0.5)
    // and (0.5, -0.4).
    return Lathe(std::array{Vec2(bottomRadius - bevel, -top), Vec2(bottomRadius, bevel - top),
                            Vec2(topRadius, top - bevel), Vec2(topRadius - bevel, top)},
                 sides);
}

Shape shapes::Sphere(float radius, int sides) {
    // Eight sides give 4 steps, with rings at -90, -45, 0, 45 and 90 degrees.
    std::vector<Vec2> profile = Meridian(radius, -90, std::max(3, sides * 3 / 5));
    // Forces the lower pole to a single point, as `Meridian` does for the upper one.
    profile.front().x = 0;
    return Lathe(profile, sides);
}

Shape shapes::Dome(float radius, int sides) {
    // Eight sides give 2 steps: the rim, a ring at 45 degrees and the pole. The rim's cap is the
    // floor.
    return Lathe(Meridian(radius, 0, std::max(2, sides / 3)), sides);
}

Shape shapes::Torus(float radius, float thickness, int sides) {
    constexpr int tubeSides = 6;
    Shape torus;
    std::vector<Ring> rings;
    for (int i = 0; i < tubeSides; ++i) {
        const float angle = 2 * pi * i / tubeSides;
        // The rings go round the tube, from its outer edge over the top to the inside and back
        // below. For radii 1 and 0.25 they measure 1.25, 1.125, 0.875, 0.75, 0.875 and 1.125.
        rings.push_back(
            AddRing(torus, {0, thickness * std::sin(angle), 0}, radius + thickness * std::cos(angle), sides));
    }
    JoinAll(torus, rings);
    // Closes the tube on itself, so it needs no caps.
    Join(torus, rings.back(), rings.front());
    return torus;
}

Shape shapes::Lathe(std::span<const Vec2> profile, int sides) {
    Shape shape;
    std::vector<Ring> rings;
    for (const Vec2& point : profile) rings.push_back(AddRing(shape, {0, point.y, 0}, point.x, sides));
    JoinAndClose(shape, rings);
    return shape;
}

Shape shapes::Prism(std::span<const Vec2> outline, float width, float bevel) {
    const std::vector<Vec2> outer = CounterClockwise(outline);
    // Without a bevel this equals the outer outline, and two rings are enough.
    const std::vector<Vec2> inner = Inset(outer, bevel);
    Shape prism;
    std::vector<Ring> rings;
    const auto addRing = [&](const std::vector<Vec2>& points, float x) {
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : points) ring.push_back(AddPoint(prism, {x, point.y, point.x}));
    };
    addRing(inner, width / 2);
    if (bevel > 0) {
        addRing(outer, width / 2 - bevel);
        addRing(outer, bevel - width / 2);
    }
    addRing(inner, -width / 2);
    JoinAll(prism, rings);
    // The outline may be concave while faces must be convex, so the sides are triangulated.
    // Triangles of the outer outline fit the inner rings by index, and one side takes them
    // reversed to look the other way.
    for (const glm::ivec3& t : TrianglesOf(outer)) {
        AddFace(prism, {rings.front()[t.z], rings.front()[t.y], rings.front()[t.x]});
        AddFace(prism, {rings.back()[t.x], rings.back()[t.y], rings.back()[t.z]});
    }
    return prism;
}

Shape shapes::Tube(std::span<const Vec4> path, int sides) {
    Shape tube;
    std::vector<Ring> rings;
    Quat turn;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // At either end the point stands in for its missing neighbor. In between, the ring faces
        // halfway between the directions in and out.
        const Vec3 here(path[i]), before(path[i > 0 ? i - 1 : i]), after(path[std::min(i + 1, path.size() - 1)]);
        // Each ring turns on from the last, so that the tube does not twist.
        turn = FromToRotation(turn * axis::up, Normalized(here - before) + Normalized(after - here)) * turn;
        rings.push_back(AddRing(tube, here, path[i].w, sides, turn));
    }
    JoinAndClose(tube, rings);
    return tube;
}

Shape shapes::Rock(float radius, std::uint64_t seed) {
    constexpr int sides = 5;
    constexpr float roughness = 0.16f;
    Shape rock;
    const Ring bottom = AddRing(rock, axis::down * 0.9f, 0, sides);
    const Ring lower = AddRing(rock, axis::down * 0.45f, 0.95f, sides);
    // Turned by 36 degrees, half of the 72 between corners, so that upper corners sit between
    // lower ones.
    const Ring upper = AddRing(rock, axis::up * 0.45f, 0.95f, sides, Euler(0, 180.0f / sides, 0));
    Join(rock, bottom, lower);
    Join(rock, upper, AddRing(rock, axis::up * 0.9f, 0, sides));
    // Ten triangles for the belt; the two tips add five each.
    for (int i = 0; i < sides; ++i) {
        const int next = (i + 1) % sides;
        AddFace(rock, {lower[i], lower[next], upper[i]});
        AddFace(rock, {lower[next], upper[next], upper[i]});
    }
    Random random(seed);
    // Shared points move once each, so the faces stay joined. The shape has unit size until here,
    // which makes the roughness grow with the radius.
    for (Vec3& point : rock.points) point = (point + random.InUnitSphere() * roughness) * radius;
    return rock;
}

Shape shapes::Patch(std::span<const Vec2> outline) {
    const std::vector<Vec2> points = CounterClockwise(outline);
    Shape patch;
    for (const Vec2& point : points) patch.points.push_back(FromGround(point));
    // Reversed, because a counter-clockwise outline in (x, z) would look down.
    for (const glm::ivec3& t : TrianglesOf(points)) AddFace(patch, {t.z, t.y, t.x});
    return patch;
}
