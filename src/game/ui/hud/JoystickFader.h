#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Joystick.h"

/// Hides the resting joystick while the footer covers its corner. It works all the same, and shows when a finger holds
/// it; the keys leave it at rest, behind the footer.
class JoystickFader : public Behaviour {
public:
    Ref<Joystick> joystick;
    Ref<CanvasGroup> picture;

private:
    void OnFrame() override;
};
