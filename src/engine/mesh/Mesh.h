#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

/// Laid out to be uploaded as it is.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    /// Shared by all faces that meet here, so that an outline pushed out along it has no cracks.
    Vec3 outlineNormal;
    /// See `Color::Packed`.
    std::uint32_t color = 0;
    /// The one joint that moves this vertex.
    std::uint8_t joint = 0;
    /// 0 or 1.
    std::uint8_t isUnlit = 0;
    std::uint8_t hasOutline = 0;
    std::uint8_t padding = 0;
};

/// Colored triangles, made by a `MeshBuilder`. For a triangle a, b, c, `Cross(b - a, c - a)` points outward: seen from
/// outside in the left-handed world, it runs clockwise.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// The outlined triangles come first; an outline pass need draw only this many indices.
    std::uint32_t outlinedIndexCount = 0;
    Bounds bounds;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};
