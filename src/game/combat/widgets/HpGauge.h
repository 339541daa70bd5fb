#pragma once

#include "engine/render/sprites/WorldDrawable.h"

/// Draws the layers of one hit-point bar in one go, so that the bars of a crowd overlap as wholes. Driven by an
/// `HPBarController`.
class HpGauge : public WorldDrawable {
public:
    struct Layer {
        Color color;
        /// From 0 to 1.
        float fill = 1;
    };

    /// With the stroke, before the node's scale.
    Vec2 size{1, 1};
    // From back to front.
    Color hpBarBehindStroke;
    Color hpBarBehindShadow;
    /// Trails the hit points, and so shows the recent loss.
    Layer hpBarHitEffect;
    Layer hpBarActual;
    Layer hpBarArmor{.fill = 0};

    HpGauge();

    void Draw(QuadBatch& batch, const View& view) override;
};
