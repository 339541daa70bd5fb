/*
 * Picks one way to draw: a sweep short of a full turn goes before tiling, and tiling before
 * slicing, so tiles have no effect on a partial sweep.
 */
#include "engine/render/sprites/SpriteRenderer.h"

void SpriteRenderer::Draw(QuadBatch& batch, const View&) {
    const Rect rect{size / -2.0f, size / 2.0f};
    if (std::abs(sweep.degrees) < 360) {
        batch.DrawRadial(sprite, rect, sweep, Tint());
    } else if (tiles != Vec2(1) || tileOffset != Vec2(0)) {
        batch.DrawTiled(sprite, rect, tiles, tileOffset, Tint());
    } else {
        batch.DrawSliced(sprite, rect, Tint(), 1 / unitsPerMeter);
    }
}
