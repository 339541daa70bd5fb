/*
 * Expands a short list of layer pairs at compile time into one mask for each layer, which
 * LayersMetBy then looks up by the layer's number.
 */
#include "engine/physics/LayerMatrix.h"

#include "engine/math/Enum.h"

namespace {

using enum Layer;

constexpr LayerMask bumpingCharacters = Player | Enemy | BossPart;
constexpr LayerMask characters = bumpingCharacters | NonCollidingEnemy;
constexpr LayerMask scenery = Default | Ground | Obstacle;

/// Every layer on the left meets every layer on the right, and the other way round.
constexpr std::pair<LayerMask, LayerMask> meetings[] = {
    {bumpingCharacters, bumpingCharacters},
    {scenery, characters | Default | Debris},
    {Projectile | Hazard | Gate, characters},
    {Zone, Player},
    {Pickup, Ground | Magnet},
};

constexpr auto matrix = [] {
    std::array<LayerMask, enumCount<Layer>> rows;
    for (const Layer layer : EnumValues<Layer>()) {
        LayerMask& row = rows[static_cast<int>(layer)];
        for (const auto& [left, right] : meetings) {
            // Testing both sides keeps the matrix symmetric. Pickup stands only on the left and
            // gets Ground and Magnet; Magnet stands only on the right and gets Pickup.
            if (left.Has(layer)) row = row | right;
            if (right.Has(layer)) row = row | left;
        }
    }
    return rows;
}();

}  // namespace

LayerMask LayersMetBy(Layer layer) {
    return matrix[static_cast<int>(layer)];
}
