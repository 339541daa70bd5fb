/*
 * Fills two offers of the same energy, one for a video and one for premium currency, and keeps two
 * labels current. The energy label follows currency changes, while the gift time is copied from
 * the run every second by a routine.
 */
#include "game/ui/popups/EnergyStatusPopUpController.h"

#include <fmt/core.h>

#include "game/core/economy/CurrencyManager.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr int offeredEnergy = 5;
constexpr CurrencyAmount price{CurrencyType::Premium, 20};

}  // namespace

void EnergyStatusPopUpController::OnFirstFrame() {
    ShopPopUp::OnFirstFrame();
    // Started at once and not in Fill, which waits for the panel's delay, so the time is written
    // early.
    Start(FollowGiftTime());
}

void EnergyStatusPopUpController::Fill() {
    const ShopItemContainer::Look look{.title = fmt::format("+{}", offeredEnergy)};
    const ShopItemContainer::ContainerReward reward{.currencyType = CurrencyType::Energy,
                                                    .currencyCount = offeredEnergy};
    rewardedEnergyContainer->SetRewarded(look, reward, false);
    premiumEnergyContainer->SetCurrencySpender(look, reward, price);

    ShowEnergy();
    // Energy gained while the popup is open shows at once; changes of other currencies are
    // ignored.
    RootManager::currencyManager->OnCurrencyChange.Subscribe(*this, [this](CurrencyType type) {
        if (type == CurrencyType::Energy) ShowEnergy();
    });
}

void EnergyStatusPopUpController::ShowEnergy() const {
    const int energy = RootManager::currencyManager->GetCurrency(CurrencyType::Energy);
    currentEnergy->SetText(fmt::format("{} / {}", energy, CurrencyManager::MAX_ENERGY));
}

Routine EnergyStatusPopUpController::FollowGiftTime() {
    while (true) {
        nextEnergyIn->SetText(Gameplay().nextEnergyGiftTimeText);
        co_await Seconds(1);
    }
}
