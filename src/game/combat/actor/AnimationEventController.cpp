#include "game/combat/AnimationEventController.h"

#include "engine/anim/Animator.h"
#include "game/core/RootManager.h"
#include "game/core/services/AudioManager.h"

namespace {

/// A clip that is fading out would double the steps of the one that takes over.
constexpr float audibleWeight = 0.5f;

}  // namespace

void AnimationEventController::OnCreate() {
    node().Get<Animator>().onEvent.Subscribe(*this, [this](const AnimationEvent& event) {
        if (event.name == "FeetTouch") FeetTouch(event);
    });
}

void AnimationEventController::FeetTouch(const AnimationEvent& event) const {
    if (isPlayer && event.weight >= audibleWeight) RootManager::audioManager->PlayGunShotSound("FootStep");
}
