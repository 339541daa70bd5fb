/*
 * Places the points in the world, measures the way along them and passes them to `DrawBand`.
 */
#include "engine/render/sprites/LineRenderer.h"

void LineRenderer::Draw(QuadBatch& batch, const View& view) {
    const Mat4 toWorld = isLocal ? batch.Matrix() : Mat4(1);
    placed->clear();
    float length = 0;
    for (const Vec3& point : points) {
        const Vec3 position = toWorld * Vec4(point, 1);
        if (!placed->empty()) length += Distance(placed->back().position, position);
        placed->push_back({position, length});
    }
    // With fewer than two distinct points there is nothing to draw, and the shares would divide by
    // zero.
    if (length <= 0) return;

    for (Point& point : *placed) point.share /= length;
    if (tileLength > 0) tiles = length / tileLength;
    DrawBand(batch, view, *placed);
}
