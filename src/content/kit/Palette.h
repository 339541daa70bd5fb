#pragma once

#include "engine/math/Color.h"

/// The colours of the interface. The sprites in assets/sprites/kit use the same ones.
namespace palette {

inline constexpr Color ink = Color::Hex(0x1D1B3A);
inline constexpr Color navy = Color::Hex(0x2F3F86);
inline constexpr Color well = Color::Hex(0x161B48);
/// The top of a backdrop that darkens to `well`.
inline constexpr Color dusk = Color::Hex(0x222B6E);
inline constexpr Color pageTop = Color::Hex(0x3F66D0);
inline constexpr Color pageBottom = Color::Hex(0x2C44A0);
inline constexpr Color cream = Color::Hex(0xFFF4DC);
inline constexpr Color creamRow = Color::Hex(0xF0DEB8);
inline constexpr Color star = Color::Hex(0xFFD52E);
inline constexpr Color danger = Color::Hex(0xFF3D4A);
inline constexpr Color chosen = Color::Hex(0x8BEC45);

// Text on cream.
inline constexpr Color body = Color::Hex(0x3A3566);
inline constexpr Color faint = Color::Hex(0x857A68);
inline constexpr Color gain = Color::Hex(0x1E9E2E);
/// For subtitles on dark ground.
inline constexpr Color paleGold = Color::Hex(0xFFE9A8);

// The fills of bars.
inline constexpr Color green = Color::Hex(0x5FD435);
inline constexpr Color red = Color::Hex(0xF0434A);
inline constexpr Color yellow = Color::Hex(0xFFB627);
inline constexpr Color blue = Color::Hex(0x35A0F8);

inline constexpr Color common = Color::Hex(0xA6A6A6);
inline constexpr Color rare = Color::Hex(0x00CCCC);
inline constexpr Color epic = Color::Hex(0xD500D5);
inline constexpr Color legendary = Color::Hex(0xFF9F00);
inline constexpr Color unique = Color::Hex(0xFF1A1A);

}  // namespace palette
