#pragma once

#include <optional>

#include "engine/render/island/IslandPainter.h"
#include "engine/render/models/ShadowMap.h"

class ModelRenderer;

/// Draws the islands and models that the main camera sees. Owned by the renderer.
class WorldPass {
public:
    /// Collects what is in view and draws its shadows, which leaves another target bound.
    void Prepare(const View& view, GraphicsQuality quality);
    void DrawSolids();
    void DrawGhosts() { models.DrawGhosts(stage); }
    /// After what blends into the world: a flame or a cloud that whoever the camera follows stands in does not hide
    /// him, though what stands in front of him still does.
    void DrawFollowedOverEffects() { models.DrawOverEffects(stage); }

    /// Around the models in view that show through their cover; empty when there are none.
    const Bounds& InSightBounds() const { return inSightBounds; }
    /// Those models on their own, with the ground and whoever the camera follows still in front of them.
    void DrawInSight();

private:
    void CollectModels();
    void Add(const Model& model, const Mat4& matrix, std::span<const Mat4> jointMatrices, Material material,
             bool isFollowed = false);
    /// To what is drawn through the cover, if it belongs there.
    void AddInSight(const ModelRenderer& renderer, const Mat4& matrix, std::span<const Mat4> jointMatrices,
                    bool isFollowed);
    /// Whether the model, in any likely pose, or its shadow may be seen.
    bool IsInView(const Model& model, const Mat4& matrix) const;

    Stage stage;
    /// Where whoever the camera follows stands, if it follows anyone.
    std::optional<Vec3> subject;
    /// Whoever that is.
    const Node* followed = nullptr;
    /// Left, right, bottom and top, facing inward.
    std::array<Vec4, 4> sides;
    ModelBatches models;
    /// The models that show through their cover, and whoever the camera follows, who covers them even so.
    ModelBatches inSight;
    ModelBatches sightCover;
    Bounds inSightBounds;
    ShadowMap shadows;
    IslandPainter islands;
};
