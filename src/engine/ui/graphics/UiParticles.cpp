/*
 * Pairs a particle effect with a widget on the same node, which draws it into the canvas's batch
 * while it plays, its tint faded by the scope.
 */
#include "engine/ui/graphics/UiParticles.h"

ParticleEffect& UiParticles::AddTo(Node& node, std::string_view effectName, bool playsOnEnable) {
    auto& effect = node.Add<ParticleEffect>(effectName, playsOnEnable);
    effect.isOnCanvas = true;
    effect.isUnscaled = true;
    node.Add<UiParticles>().effect = effect;
    return effect;
}

void UiParticles::Draw(QuadBatch& batch, const UiScope& scope) {
    if (!effect || !effect->IsPlaying()) return;
    effect->DrawOn(batch, {.tint = effect->color.WithAlpha(effect->color.a * scope.alpha)});
}
