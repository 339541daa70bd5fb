#pragma once

#include <vector>

#include "engine/render/sprites/Ribbon.h"

/// A band through any number of points: beams, lightning, aiming lines, dashed borders.
class LineRenderer : public Ribbon {
public:
    /// In the world, unless `isLocal`.
    std::vector<Vec3> points;
    bool isLocal = false;
    /// Above 0, the sprite repeats every so many meters, in place of `tiles` times.
    float tileLength = 0;

    LineRenderer() { ForgoFrameHooks(); }

    void Draw(QuadBatch& batch, const View& view) override;

private:
    Transient<std::vector<Point>> placed;
};
