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
    void Draw(const Stage& stage) { Draw(stage, true); }
    /// Into the depth buffer alone, so that the ground hides what lies under it while nothing of it shows.
    void DrawDepths(const Stage& stage) { Draw(stage, false); }

private:
    void Build();
    void Draw(const Stage& stage, bool writesColor);
    void DrawSea(bool writesColor);

    std::shared_ptr<const IslandDefinition> island;
    GpuMesh land;
    GpuMesh sea;
    Texture shoreMap;
    Rect shoreArea;
    Shader landShader{"land"};
    Shader seaShader{"sea"};
};
