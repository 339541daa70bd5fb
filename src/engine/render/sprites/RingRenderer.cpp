/*
 * Draws the hole and the band as two arcs meeting at the band's inner edge; the cap turns an
 * infinite thickness into a full disc.
 */
#include "engine/render/sprites/RingRenderer.h"

void RingRenderer::Draw(QuadBatch& batch, const View&) {
    const float band = std::min(thickness, radius);
    Paint inner = Tint();
    inner.color.a *= innerAlpha;
    batch.DrawArc({}, radius - band, radius - band, sweep, inner);
    batch.DrawArc({}, radius, band, sweep, Tint());
}
