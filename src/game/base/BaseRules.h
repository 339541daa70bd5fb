#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

class WorldText;

// What all parts of the base have in common.

/// Every price in the base is rounded up to a multiple of 10.
int RoundedPrice(float price);
/// In the chapter's resource.
bool CanPay(int price);
/// Also refreshes the header.
void Pay(int price);

constexpr float unaffordableAlpha = 0.3f;

/// Dims a part of a square whose price the player cannot pay, or lights it again; also while a popup of the base holds
/// the game.
void ShowAffordable(const auto& part, bool isAffordable) {
    tween::Fade(part, isAffordable ? 1 : unaffordableAlpha, 0.1f).Unscaled();
}
/// The same for a caption, which its fader dims while it keeps it from hiding the player.
void ShowSignAffordable(WorldText& sign, bool isAffordable);

/// Lights a square while the player stands on it, or puts it back; also while a popup of the square holds the game.
void ShowPlayerOn(const auto& part, bool playerOnIt) {
    tween::Tint(part, playerOnIt ? colors::green : colors::white, 0.5f).Unscaled();
}

/// Says that a way has opened or closed. Does nothing once the world is gone.
void RequestGridScan();
