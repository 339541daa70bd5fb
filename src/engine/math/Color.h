#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Vector.h"

/// An sRGB colour with straight alpha. Channels may pass 1 (glows); they are clamped only when drawn.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// `Color::Hex(0x86D04E)`.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    /// "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    /// Hue, saturation and value, each from 0 to 1; the value may be higher.
    static Color FromHsv(Vec3 hsv);

    Vec3 ToHsv() const;
    Vec4 ToVec4() const { return {r, g, b, a}; }
    /// Clamped bytes, red in the lowest.
    std::uint32_t Packed() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

/// `t` is clamped to [0, 1].
constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color blue{0, 0, 1, 1};
inline constexpr Color cyan{0, 1, 1, 1};
inline constexpr Color yellow{1, 0.92f, 0.016f, 1};
}  // namespace colors
