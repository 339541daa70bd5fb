#pragma once

/// Whether a saved level can have come from play. The bound is far above every cap of the game: it only keeps a
/// damaged number from overflowing a price or being counted up to.
constexpr bool IsPlausibleLevel(int level, int lowest = 1) {
    return level >= lowest && level <= 10'000;
}
