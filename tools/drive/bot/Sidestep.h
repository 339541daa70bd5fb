#pragma once

#include "engine/math/Vector.h"

/// Frees the bot where its path leads through a gap that the player is too broad for. A part of `Bot`.
class Sidestep {
public:
    /// The wanted direction, or for a while another one when that has got the player nowhere.
    Vec2 Adjust(Vec2 wanted, double now);

private:
    Vec2 lastPlace;
    double lastMove = 0;
    double lastCall = 0;
    Vec2 escape;
    double escapeEnd = 0;
    int escapeCount = 0;
};
