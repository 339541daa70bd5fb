#pragma once

#include "engine/mesh/Mesh.h"

/// A mesh followed by its outline: a copy turned inside out, which the shader pushes outward. One draw shows both.
struct ToonMesh {
    enum class Kind : std::uint8_t { Lit, Unlit, Outline };

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        std::uint32_t color;
        std::uint8_t joint;
        Kind kind;
    };

    explicit ToonMesh(const Mesh& mesh);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// The outline's indices begin here.
    int surfaceIndexCount;
};
