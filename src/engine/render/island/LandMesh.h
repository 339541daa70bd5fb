#pragma once

#include "engine/render/island/IslandDefinition.h"

/// The land of an island with all that is painted on it. The triangles are to be drawn in order, each over the last.
struct LandMesh {
    struct Vertex {
        Vec3 position;
        std::uint32_t color;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

LandMesh BuildLandMesh(const IslandDefinition& island);
