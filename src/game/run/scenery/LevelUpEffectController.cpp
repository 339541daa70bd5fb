/*
 * Swells a soldier's ghost for one second while it fades in and out again, then removes it.
 */
#include "game/run/scenery/LevelUpEffectController.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/render/ModelRenderer.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float seconds = 1;
constexpr float peakOpacity = 0.45f;

}  // namespace

void LevelUpEffectController::OnCreate() {
    ps->Play();
    soldier->SetEulerAngles({0, 180, 0});
    tween::Scale(soldier, 2.5f, seconds).From(0.5f).Eased(Ease::OutSine);

    ModelRenderer& ghost = *fadeInMaterial;
    const auto setOpacity = [&ghost](float opacity) { ghost.material.opacity = opacity; };
    // Without this the ghost could show at its authored opacity until the first tween step.
    setOpacity(0);
    // Rises to 0.45 in the first half second and falls to 0 in the next, so the ghost is already
    // invisible when destroyed.
    tween::Sequence(ghost)
        .Append(tween::Value(ghost, 0.0f, peakOpacity, seconds / 2, setOpacity))
        .Append(tween::Value(ghost, peakOpacity, 0, seconds / 2, setOpacity))
        .Call([&ghost] { Destroy(ghost.node()); });
}
