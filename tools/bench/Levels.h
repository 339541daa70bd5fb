#pragma once

#include "engine/assets/Json.h"

/// Replaces the world with every island and boss level in turn, each that many times, once on a fresh save and once
/// with the level's whole base bought. Also "slowest": for each level, its slowest build.
Json RunLevelsBenchmark(int size);
