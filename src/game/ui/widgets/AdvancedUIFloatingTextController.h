#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Label.h"

/// The parts of a text on the screen, which `GUIManager` makes and animates.
class AdvancedUIFloatingTextController : public Behaviour {
public:
    Ref<UiRect> rect;
    Ref<CanvasGroup> cg;
    Ref<Label> text;
};
