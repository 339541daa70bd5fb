#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector.h"

/// An uncolored surface: convex faces over shared points, wound like the triangles of a `Mesh`.
struct Shape {
    std::vector<Vec3> points;
    std::vector<std::vector<int>> faces;
    /// Faces that meet at less than this many degrees are shaded as one curved surface.
    float smoothAngle = 0;
};

/// The primitives that all models are made of. They are centered on the origin and stand along y, unless noted.
namespace shapes {

/// `taper` scales the top along x and z.
Shape Box(Vec3 size, float bevel, Vec2 taper = Vec2(1));
/// A radius of 0 makes a cone.
Shape Cylinder(float topRadius, float bottomRadius, float height, int sides, float bevel = 0);
Shape Sphere(float radius, int sides);
/// The upper half of a sphere, closed below.
Shape Dome(float radius, int sides);
/// Lies flat. `thickness` is the tube's radius.
Shape Torus(float radius, float thickness, int sides);
/// Spins a profile of (radius, height) points, given from the bottom up, about y. Both ends are closed.
Shape Lathe(std::span<const Vec2> profile, int sides);
/// An outline of (z, y) points, as seen from the side, made `width` thick along x. It may be concave.
Shape Prism(std::span<const Vec2> outline, float width, float bevel);
/// A closed tube through points given as (x, y, z, radius): horns, tails, legs, pipes.
Shape Tube(std::span<const Vec4> path, int sides);
/// A lump with twenty faces, different for each seed.
Shape Rock(float radius, std::uint64_t seed);
/// One level face at height 0 that looks up, from an outline of (x, z) points. It may be concave.
Shape Patch(std::span<const Vec2> outline);

}  // namespace shapes
