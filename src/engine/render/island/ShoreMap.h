#pragma once

#include "engine/render/island/IslandDefinition.h"

/// How far out to sea each place around an island lies, negative on the beach. The water's bands follow it.
struct ShoreMap {
    static constexpr int side = 256;

    Rect area;
    /// For the middle of each cell, row by row from the least z.
    std::vector<float> distances;
};

ShoreMap BuildShoreMap(const IslandDefinition& island);
