#pragma once

#include <cstdint>

#include "engine/assets/Json.h"

/// The program's replacement of `operator new` counts here.
inline std::int64_t heapAllocations = 0;

/// Whole frames of the real game, without drawing: a late wave, an upgraded player and that many enemies kept alive.
Json RunBattleBenchmark(int size);
