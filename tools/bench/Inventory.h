#pragma once

#include "engine/assets/Json.h"

/// Times the frames of the real game while an inventory of `size` pieces scrolls. "drawn" holds the same figures for
/// frames that are also drawn.
Json RunInventoryBenchmark(int size);
