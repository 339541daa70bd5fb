#pragma once

#include "drive/Fingers.h"

/// Random taps, double taps and drags for that long. Half of the taps aim at a button, so that it gets past popups.
void RunMonkey(HeadlessGame& game, Fingers& fingers, Random& random, double seconds);
