#include "game/combat/widgets/HpGauge.h"

namespace {

/// Shares of the bar's height.
constexpr float strokeWidth = 0.17f;
constexpr float armorHeight = 0.55f;
constexpr float topShine = 0.45f;
constexpr float bottomShade = 0.3f;

void DrawLayer(QuadBatch& batch, Rect well, const HpGauge::Layer& layer) {
    if (layer.fill <= 0) return;
    const Vec2 size = well.Size();
    // The last sliver is still a round dot.
    well.max.x = well.min.x + Lerp(size.y, size.x, layer.fill);
    batch.DrawRounded(well, {.radius = size.y / 2},
                      {.color = Lerp(layer.color, colors::white, topShine),
                       .bottomColor = Lerp(layer.color, colors::black, bottomShade)});
}

}  // namespace

HpGauge::HpGauge() {
    ForgoFrameHooks();
    depth = WorldDepth::OnTop;
    facesCamera = true;
}

void HpGauge::Draw(QuadBatch& batch, const View&) {
    const Vec2 half = size / 2.0f;
    const Vec2 inner = half - size.y * strokeWidth;
    batch.DrawRounded({-half, half}, {.radius = half.y}, {.color = hpBarBehindStroke});
    batch.DrawRounded({-inner, inner}, {.radius = inner.y}, {.color = hpBarBehindShadow});
    DrawLayer(batch, {-inner, inner}, hpBarHitEffect);
    DrawLayer(batch, {-inner, inner}, hpBarActual);
    // Only as a stripe, so that the hit points still show under full armor.
    DrawLayer(batch, {-inner, {inner.x, Lerp(-inner.y, inner.y, armorHeight)}}, hpBarArmor);
}
