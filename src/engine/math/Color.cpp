/*
 * Converts colours between float channels and text, hue with saturation and value, or packed
 * bytes.
 */
#include "engine/math/Color.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
        // Dividing a digit by 15 equals doubling it: 8 / 15 is 0x88 / 255.
        case 3: return Color{(value >> 8) / 15.0f, (value >> 4 & 0xF) / 15.0f, (value & 0xF) / 15.0f};
        case 6: return Hex(value);
        case 8: return Hex(value >> 8, (value & 0xFF) / 255.0f);
        default: return std::nullopt;
    }
}

// Each channel dips and recovers as the hue goes round, shifted by its own sector. Hue 0 gives a
// `k` of 5, 3 and 1, so red alone stays full.
Color Color::FromHsv(Vec3 hsv) {
    const auto channel = [&](float sector) {
        const float k = Repeat(sector + hsv.x * 6, 6);
        return hsv.z * (1 - hsv.y * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1)};
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float range = value - std::min({r, g, b});
    if (range <= 0 || value <= 0) return {0, 0, value};
    // With red highest the sector can be negative, down to -1; `Repeat` wraps it, so that -0.5
    // becomes a hue of 0.917.
    const float sector = value == r ? (g - b) / range : value == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    return {Repeat(sector / 6, 1), range / value, value};
}

std::uint32_t Color::Packed() const {
    const auto byte = [](float channel) { return static_cast<std::uint32_t>(ToInt(Clamp01(channel) * 255 + 0.5f)); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}
