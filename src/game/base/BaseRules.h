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
/// Only its hue, as its alpha tells whether he can pay.
void ShowPlayerOn(const auto& part, bool playerOnIt) {
    const Color hue = playerOnIt ? colors::green : colors::white;
    const auto get = [](const auto& it) {
        const Color color = it.GetColor();
        return Vec3(color.r, color.g, color.b);
    };
    const auto set = [](auto& it, Vec3 rgb) { it.SetColor({rgb.x, rgb.y, rgb.z, it.GetColor().a}); };
    tween::Property(part, get, set, Vec3(hue.r, hue.g, hue.b), 0.5f).Unscaled();
}

/// Says that a way has opened or closed. Does nothing once the world is gone.
void RequestGridScan();
