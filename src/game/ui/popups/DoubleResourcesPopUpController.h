#pragma once

#include "engine/ui/graphics/Label.h"
#include "game/ui/popups/ShopPopUp.h"

/// Sums up a cleared wave and offers, for a video, its wood a second time. The run waits until it is gone.
class DoubleResourcesPopUpController : public ShopPopUp {
public:
    Ref<Label> title, waveKills, currentResources, doubledResources;

    DoubleResourcesPopUpController()
        : ShopPopUp({.panelDelay = 0.35f,
                     .panelEntryScale = 0.8f,
                     .buttonsDelay = 0,
                     .closeButtonEntry = CloseButtonEntry::Late,
                     .closingFactor = 0.5f}) {}

private:
    void OnFirstFrame() override;
    void Fill() override;
};
