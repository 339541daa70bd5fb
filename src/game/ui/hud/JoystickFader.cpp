#include "game/ui/hud/JoystickFader.h"

#include "engine/scene/Time.h"
#include "game/ui/GUIManager.h"

void JoystickFader::OnFrame() {
    constexpr float fadeSeconds = 0.15f;
    const float wanted = joystick->IsHeldByFinger() || !Gui().IsFooterShown() ? 1 : 0;
    picture->SetAlpha(MoveTowards(picture->Alpha(), wanted, Time::UnscaledDelta() / fadeSeconds));
}
