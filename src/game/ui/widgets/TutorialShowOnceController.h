#pragma once

#include "engine/scene/Behaviour.h"

/// Removes its node when it is shown outside the player's first game: also when it was first shown in that game and
/// the same launch goes on to another.
class TutorialShowOnceController : public Behaviour {
private:
    void OnEnable() override;
};
