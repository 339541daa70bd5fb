#pragma once

#include "engine/ui/graphics/Label.h"
#include "game/ui/popups/ShopPopUp.h"

/// The base of the offers that are made in the middle of a fight. The run is paused while one is open.
class RunOfferPopUp : public ShopPopUp {
public:
    Ref<Label> text;

    /// Until its closing has handed the pause back.
    bool HoldsTheFight() const { return !hasClosed; }

protected:
    RunOfferPopUp() : ShopPopUp({.isRealTime = true, .closeButtonEntry = CloseButtonEntry::WithPanel}) {}

    void OnFirstFrame() override;

private:
    void OnClosed() override;

    bool hasClosed = false;
};
