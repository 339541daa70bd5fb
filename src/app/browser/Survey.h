#pragma once

#include <string>

#include "engine/math/Vector.h"

/// The running game as JSON, for whoever watches it from outside the canvas: its clock, its labels and buttons, and
/// the state of the run once there is one. It changes nothing. The buttons' centres are in the canvas's pixels, which
/// lie `pictureCorner` above and left of the game's own where the picture does not fill the canvas.
std::string SurveyGame(Vec2 pictureCorner);
