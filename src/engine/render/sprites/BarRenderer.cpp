/*
 * Draws a gauge as two rounded shapes, the dark frame and over it a filling whose width follows
 * `fill`; an empty gauge is the frame alone.
 */
#include "engine/render/sprites/BarRenderer.h"

namespace {

constexpr Color frameColor = Color::Hex(0x1D1B3A);
constexpr float frameWidth = 2.5f / TintedDrawable::unitsPerMeter;
constexpr float topShine = 0.35f;

}  // namespace

BarRenderer::BarRenderer() {
    ForgoFrameHooks();
    depth = WorldDepth::OnTop;
    facesCamera = true;
}

void BarRenderer::Draw(QuadBatch& batch, const View&) {
    const Vec2 half = size / 2.0f;
    batch.DrawRounded({-half, half}, {.radius = half.y}, {.color = frameColor.WithAlpha(color.a)});
    if (fill <= 0) return;

    Rect filling{frameWidth - half, half - frameWidth};
    // The last sliver is still a round dot.
    filling.max.x = filling.min.x + Lerp(filling.Size().y, filling.Size().x, fill);
    const Color top = Lerp(color, colors::white.WithAlpha(color.a), topShine);
    // This radius is more than half the filling's height; `DrawRounded` cuts it down to fit.
    batch.DrawRounded(filling, {.radius = half.y}, {.color = top, .bottomColor = color});
}
