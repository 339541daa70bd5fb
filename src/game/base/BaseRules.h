#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

// What all parts of the base have in common.

/// Every price in the base is rounded up to a multiple of 10.
int RoundedPrice(float price);
/// In the chapter's resource.
bool CanPay(int price);
/// Also refreshes the header.
void Pay(int price);

/// Dims a part of a square whose price the player cannot pay, or lights it again.
void ShowAffordable(const auto& part, bool isAffordable) {
    tween::Fade(part, isAffordable ? 1 : 0.3f, 0.1f);
}

/// Lights a square while the player stands on it, or puts it back; also while a popup of the square holds the game.
void ShowPlayerOn(const auto& part, bool playerOnIt) {
    tween::Tint(part, playerOnIt ? colors::green : colors::white, 0.5f).Unscaled();
}

/// Says that a way has opened or closed. Does nothing once the world is gone.
void RequestGridScan();
