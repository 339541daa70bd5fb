#pragma once

#include "engine/ui/graphics/Label.h"
#include "game/shop/offers/ShopPopUp.h"

/// Pauses the run and offers, for a video, to collect all loot automatically.
class AutoLootPopUp : public ShopPopUp {
public:
    /// The question, which the opener writes.
    Ref<Label> text;

    AutoLootPopUp() : ShopPopUp({.isRealTime = true, .closeButtonEntry = CloseButtonEntry::WithPanel}) {}

private:
    void OnFirstFrame() override;
    void OnClosed() override;
};
