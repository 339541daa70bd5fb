#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Joystick.h"

/// Hides the resting joystick while the footer covers its corner. It works all the same, and shows when a finger holds
/// it; the keys leave it at rest, behind the footer. The close-ups at a run's end, which nothing steers, never show it.
class JoystickFader : public Behaviour {
public:
    Ref<Joystick> joystick;
    Ref<CanvasGroup> picture;

private:
    void OnFrame() override;
};
