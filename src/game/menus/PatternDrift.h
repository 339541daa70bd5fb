#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"

/// Lets the tiled background of a tab slide diagonally for ever.
inline void DriftPattern(Image& pattern) {
    constexpr float secondsPerTile = 10;
    tween::Property(pattern, &Image::TileOffset, &Image::SetTileOffset, Vec2(1, -1), secondsPerTile)
        .Eased(Ease::Linear)
        .Loops(tween::endless);
}
