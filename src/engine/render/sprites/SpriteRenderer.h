#pragma once

#include "engine/render/sprites/WorldDrawable.h"

/// A sprite in its node's x-y plane, centered on it. On a node turned by (90, yaw, 0) it lies on the ground.
class SpriteRenderer : public TintedDrawable {
public:
    /// None draws a plain rectangle. One with borders is sliced.
    Sprite sprite;
    /// Before the node's scale.
    Vec2 size{1, 1};
    /// Anything but (1, 1) repeats the sprite.
    Vec2 tiles{1, 1};
    Vec2 tileOffset;
    /// The part that is shown, for progress rings.
    Sweep sweep;

    SpriteRenderer() { ForgoFrameHooks(); }

    /// The sweep as a share of a full turn.
    float FillAmount() const { return sweep.degrees / 360; }
    void SetFillAmount(float share) { sweep.degrees = share * 360; }

    void Draw(QuadBatch& batch, const View& view) override;
};
