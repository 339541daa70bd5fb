#pragma once

#include <array>
#include <string>

#include "content/kit/Kit.h"

class ShopItemContainer;
class ShopSectionController;

struct OfferTileOptions {
    std::string name;
    /// What it shows while it is not told to show its reward's own tile, and the ground of that.
    std::string picture;
    kit::TileColor ground = kit::TileColor::Violet;
    /// It is taller, with room for a subtitle, and has a button that lists its contents.
    bool isChest = false;
};

inline constexpr float offerTileHeight = 286;
inline constexpr float chestTileHeight = 356;

/// A row that shares its width among the tiles that are added to it.
StackLayout& AddOfferRow(kit::Parent parent, const Place& place);
ShopItemContainer& AddOfferTile(StackLayout& row, const OfferTileOptions& options);
ShopSectionController& AddOfferSection(kit::Parent parent, const Place& place,
                                       const std::array<OfferTileOptions, 3>& tiles);
ShopSectionController& AddGoldSection(kit::Parent parent, const Place& place);
