#pragma once

#include "engine/render/sprites/WorldDrawable.h"

/// A rounded gauge in an ink frame that faces the camera: the cheap way to give each of a crowd its own. The colour is
/// that of the filling; its alpha fades the whole.
class BarRenderer : public TintedDrawable {
public:
    /// With the frame, before the node's scale.
    Vec2 size{1.5f, 0.42f};

    BarRenderer();

    float FillAmount() const { return fill; }
    void SetFillAmount(float share) { fill = Clamp01(share); }

    void Draw(QuadBatch& batch, const View& view) override;

private:
    float fill = 1;
};
