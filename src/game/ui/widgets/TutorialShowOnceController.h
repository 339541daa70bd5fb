#pragma once

#include "engine/scene/Behaviour.h"

/// Removes its node, when that is first shown, unless this is the player's first game.
class TutorialShowOnceController : public Behaviour {
private:
    void OnFirstFrame() override;
};
