/*
 * Fills two offers of weapon essence: a fixed rewarded amount, set once, and a premium one that
 * covers exactly what is missing. A change of the essence runs `UpdateWindow` again, which
 * recalculates the second offer or closes the window.
 */
#include "game/shop/offers/WeaponEssencePopUp.h"

#include <fmt/core.h>

#include "game/core/RootManager.h"
#include "game/core/economy/CurrencyManager.h"

namespace {

constexpr int rewardedEssence = 2;

ShopItemContainer::Look LookOf(int essence) {
    return {.title = fmt::format("+ {}", essence)};
}

ShopItemContainer::ContainerReward RewardOf(int essence) {
    return {.currencyType = CurrencyType::WeaponEssence, .currencyCount = essence};
}

}  // namespace

void WeaponEssencePopUp::Fill() {
    rewardedWeaponEssenceContainer->SetRewarded(LookOf(rewardedEssence), RewardOf(rewardedEssence), false);
    UpdateWindow();
    RootManager::currencyManager->OnCurrencyChange.Subscribe(*this, [this](CurrencyType type) {
        if (type == CurrencyType::WeaponEssence) UpdateWindow();
    });
}

void WeaponEssencePopUp::UpdateWindow() {
    const int have = RootManager::currencyManager->GetCurrency(CurrencyType::WeaponEssence);
    const int missing = requestedWeaponRankUpgradeCost - have;
    // Leaves before an offer of zero or fewer essences could be built.
    if (missing <= 0) return Close();

    currentWeaponEssences->SetText(fmt::format("{} / {}", have, requestedWeaponRankUpgradeCost));
    missingWeaponEssences->SetText(fmt::format("Missing {} for next rank!", missing));
    // With a cost of 10 and 7 in hand, 3 are missing, and the offer gives 3 for 90 premium
    // currency.
    premiumWeaponEssenceContainer->SetCurrencySpender(LookOf(missing), RewardOf(missing),
                                                      {CurrencyType::Premium, weaponEssenceToDiamondRatio * missing});
}
