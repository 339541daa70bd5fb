#pragma once

#include "engine/assets/Json.h"

/// Whole frames of the real game, without drawing: a late wave, an upgraded player and that many enemies kept alive.
Json RunBattleBenchmark(int size);
