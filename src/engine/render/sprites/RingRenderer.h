#pragma once

#include "engine/render/sprites/WorldDrawable.h"

/// A ring, a disc or a part of either in its node's x-y plane, sharp at any size. On a node turned by (90, yaw, 0) it
/// lies on the ground.
class RingRenderer : public TintedDrawable {
public:
    static constexpr float filled = infinity;

    float radius = 1;
    /// Inward from the radius.
    float thickness = filled;
    Sweep sweep;
    /// Fills the ring's hole, with this share of its alpha.
    float innerAlpha = 0;

    RingRenderer() { ForgoFrameHooks(); }

    /// The sweep as a share of a full turn.
    float FillAmount() const { return sweep.degrees / 360; }
    void SetFillAmount(float share) { sweep.degrees = share * 360; }

    void Draw(QuadBatch& batch, const View& view) override;
};
