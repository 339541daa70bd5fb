#pragma once

#include "game/shop/ShopItemContainer.h"
#include "game/ui/popups/ShopPopUp.h"

/// Offers the weapon essence that is missing for a rank, and closes by itself once the player has enough.
class WeaponEssencePopUp : public ShopPopUp {
public:
    static constexpr int weaponEssenceToDiamondRatio = 30;

    Ref<ShopItemContainer> rewardedWeaponEssenceContainer, premiumWeaponEssenceContainer;
    Ref<Label> currentWeaponEssences, missingWeaponEssences;
    int requestedWeaponRankUpgradeCost = 0;

    WeaponEssencePopUp() : ShopPopUp({}) {}

private:
    void Fill() override;

    void UpdateWindow();
};
