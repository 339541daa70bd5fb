#pragma once

#include "engine/assets/Json.h"

/// Launches the real game on a fresh save that many times, and runs each launch on a virtual clock until the main scene
/// is up: the work that the loading scene's wait hides. Also "first_ms", the first launch of the process, which alone
/// reads the asset definitions.
Json RunLaunchBenchmark(int size);
