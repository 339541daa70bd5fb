#pragma once

#include <memory>

#include "engine/render/island/IslandDefinition.h"
#include "engine/render/models/ModelBatches.h"

/// Draws the live island: the land as a mesh, and beach and sea as one plane whose bands follow a map of the distance
/// to the shore. Owned by the world pass.
class IslandPainter {
public:
    IslandPainter();

    /// Into a cleared target, before any model.
    void Draw(const Stage& stage);

private:
    void Build();
    void DrawSea();

    std::shared_ptr<const IslandDefinition> island;
    GpuMesh land;
    GpuMesh sea;
    Texture shoreMap;
    Rect shoreArea;
    Shader landShader{"land"};
    Shader seaShader{"sea"};
};
