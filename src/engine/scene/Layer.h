/*
 * A layer's place in the enum becomes one bit of a 32-bit set, so joining sets, removing layers
 * and testing membership are single bit operations.
 */
#pragma once

#include <cstdint>

/// Decides what a node's colliders meet, which queries see them, and which cameras draw it.
enum class Layer : std::uint8_t {
    // The value is the bit number in `LayerMask`, so there is room for 32 layers at most. `Enemy`
    // is 6 and gives the bit 64.
    Default,
    Ground,
    Obstacle,
    Gate,
    Player,
    UI,
    Enemy,
    NonCollidingEnemy,
    BossPart,
    Projectile,
    Pickup,
    Magnet,
    Zone,
    Hazard,
    Debris,
    Preview,
};

/// A set of layers: `Layer::Enemy | Layer::BossPart`.
struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1u << static_cast<int>(layer)) {}

    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }
    static constexpr LayerMask All() { return FromBits(~0u); }

    constexpr bool Has(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
    constexpr LayerMask Without(LayerMask other) const { return FromBits(bits & ~other.bits); }
    constexpr bool operator==(const LayerMask&) const = default;
};

constexpr LayerMask operator|(LayerMask a, LayerMask b) {
    return LayerMask::FromBits(a.bits | b.bits);
}
// Two bare enum operands do not convert to masks in an operator expression, so they need this
// overload.
constexpr LayerMask operator|(Layer a, Layer b) {
    return LayerMask(a) | LayerMask(b);
}
