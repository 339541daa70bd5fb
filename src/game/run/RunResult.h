#pragma once

#include <optional>

#include "game/core/items/ItemTypes.h"

/// What the end of a run earns beyond its pickups: the chapter's step forward or the boss's record, a chest, and the
/// talent experience of its kills. It is settled once, and saved at once: a win the moment it happens, so that a game
/// closed during the celebration that follows keeps it, and a loss as its result screen opens.
struct RunResult {
    bool isWin = false;
    /// The chapter and wave that were played, which a win has since moved on from.
    int chapter = 1;
    int stage = 1;
    /// What the coins video of a won chapter offers.
    int rewardCoinAmount = 0;
    /// The chapter resource that the run had gathered, its balance until its world is left.
    int resource = 0;
    /// Owed until its panel has paid, so it is saved with the rest.
    std::optional<ChestRewardQuality> chest;
};
