#pragma once

#include <span>

#include "engine/render/sprites/WorldDrawable.h"

/// What lines and trails share: a band along points, turned to the camera or, with the depth `Ground`, lying flat. The
/// sprite's x runs along it. Widths are in meters, whatever the node's scale.
class Ribbon : public TintedDrawable {
public:
    /// None draws a plain band.
    Sprite sprite;
    float startWidth = 0.2f;
    float endWidth = 0.2f;
    /// Both are multiplied by `color`.
    Color startColor;
    Color endColor;
    /// How often the sprite repeats from start to end.
    float tiles = 1;
    /// In tiles; change it to make the pattern run.
    float tileOffset = 0;

protected:
    struct Point {
        /// In the world.
        Vec3 position;
        /// 0 at the start, 1 at the end.
        float share = 0;
    };

    void DrawBand(QuadBatch& batch, const View& view, std::span<const Point> points) const;
};
