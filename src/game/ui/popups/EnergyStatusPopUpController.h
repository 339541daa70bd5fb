#pragma once

#include "game/shop/ShopItemContainer.h"
#include "game/ui/popups/ShopPopUp.h"

/// Shows the player's energy and the time to the next gift of it, and offers more for a video or for diamonds.
class EnergyStatusPopUpController : public ShopPopUp {
public:
    Ref<ShopItemContainer> rewardedEnergyContainer, premiumEnergyContainer;
    Ref<Label> currentEnergy, nextEnergyIn;

    EnergyStatusPopUpController() : ShopPopUp({}) {}

private:
    void OnFirstFrame() override;
    void Fill() override;

    void ShowEnergy() const;
    Routine FollowGiftTime();
};
