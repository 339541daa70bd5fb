#pragma once

#include "engine/math/Vector.h"

/// Where the bot walks next, as x and z of length 1, or zero to stand: out of harm's way, with something to shoot in
/// range, and not into a corner. It would rather keep `lastDirection` than dither.
Vec2 ChooseDirection(Vec2 lastDirection);
