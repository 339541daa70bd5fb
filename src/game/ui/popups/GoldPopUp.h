#pragma once

#include "game/shop/ShopSectionController.h"
#include "game/ui/popups/ShopPopUp.h"

/// Shows the shop's offers of gold to a player who is short of it.
class GoldPopUp : public ShopPopUp {
public:
    Ref<ShopSectionController> section;

    GoldPopUp() : ShopPopUp({}) {}

private:
    void Fill() override { section->OfferGold(); }
};
