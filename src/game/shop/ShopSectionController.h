#pragma once

#include <array>

#include "game/shop/ShopItemContainer.h"

/// A row of three offers, in the shop or in the gold popup.
class ShopSectionController : public Behaviour {
public:
    /// From left to right.
    std::array<Ref<ShopItemContainer>, 3> containers;

    /// The gift of gold and the two packs for diamonds.
    void OfferGold() const;
};
