#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CoversWorldTexts.h"
#include "engine/ui/controls/Joystick.h"

/// Hides the resting joystick while the footer covers its corner. It works all the same, and shows when a finger holds
/// it; the keys leave it at rest, behind the footer. The close-ups at a run's end, which nothing steers, never show it.
/// The names on the ground keep clear of it where it rests, not where a thumb takes it.
class JoystickFader : public Behaviour {
public:
    Ref<Joystick> joystick;
    Ref<CanvasGroup> picture;
    /// On the picture, which it covers only while it is seen.
    Ref<CoversWorldTexts> restingCover;

private:
    void OnFrame() override;
};
