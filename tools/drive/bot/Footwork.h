#pragma once

#include <optional>

#include "engine/math/Vector.h"

/// Where the bot walks next, as x and z of length 1, or zero to stand: out of harm's way, with something to shoot in
/// range, and not into a corner. It would rather keep `lastDirection` than dither.
Vec2 ChooseDirection(Vec2 lastDirection);

/// Where the nearest enemy is, if even he cannot be shot from here.
std::optional<Vec2> EnemyOutOfRange();

/// One is too near to leave the footwork for an errand.
bool IsEnemyClose();
