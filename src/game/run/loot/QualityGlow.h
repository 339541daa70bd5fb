#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Node.h"
#include "game/core/items/ItemTypes.h"

/// How an item's quality shows in the world.
struct QualityGlow {
    ItemQuality quality;
    Color labelColor;
    Color rimColor;

    /// Throws for a value that is no quality.
    static QualityGlow Of(ItemQuality quality);

    Node& CreateEffect(Node& parent) const;
};
