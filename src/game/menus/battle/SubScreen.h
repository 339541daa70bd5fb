#pragma once

#include "engine/ui/controls/Button.h"

/// The base of the screens that the battle tab opens over itself: the chapter map, the bosses and the ultimate
/// abilities. The tab makes one, listens to its close button and destroys it.
class SubScreen : public Behaviour {
public:
    Ref<Button> closeButton;
};
