/*
 * Decides anew in each frame whether the joystick should be seen, and moves its opacity towards
 * that.
 */
#include "game/ui/hud/JoystickFader.h"

#include "engine/scene/Time.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

namespace {

bool IsRunOver() {
    const GameState state = Gameplay().gameState;
    return state == GameState::WinStage || state == GameState::DeadStage;
}

}  // namespace

void JoystickFader::OnFrame() {
    constexpr float fadeSeconds = 0.15f;
    const bool isInView = joystick->IsHeldByFinger() || !Gui().IsFooterShown();
    const float wanted = isInView && !IsRunOver() ? 1 : 0;
    // Unscaled time keeps the fade running in a pause; a full change takes 0.15 seconds.
    picture->SetAlpha(MoveTowards(picture->Alpha(), wanted, Time::UnscaledDelta() / fadeSeconds));
    restingCover->SetEnabled(!joystick->IsHeldByFinger());
}
