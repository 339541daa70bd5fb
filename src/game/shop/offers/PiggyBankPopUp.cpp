/*
 * Shows what the smash will pay, hands `Smash` to `OfferVideo` as the action behind the video, and
 * then lets the base run its own first frame.
 */
#include "game/shop/offers/PiggyBankPopUp.h"

#include <fmt/format.h>

#include "game/core/RemoteConfigsLoader.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

namespace {

void Smash() {
    const int full = RemoteConfigsLoader::GameplayConfig().piggyBankFullCoinAmount;
    GameplayManager& run = Gameplay();
    // Tested anew when the reward is claimed. The reset below makes a repeated call stop here
    // while `full` is above zero.
    if (run.numResourcesCollectedForPiggyBank < full) return;
    run.numResourcesCollectedForPiggyBank = 0;
    run.PiggyBankRewarded();
    // Pays the configured amount; whatever was collected beyond it went with the reset.
    RootManager::currencyManager->AddCurrency(CurrencyType::ChapterResource, full,
                                              AnalyticsHelper::CurrencyTransactionType::RV);
    RootManager::adManager->InGameChapterEndRvWatched();
    Gui().UpdatePiggyBankStatus();
}

}  // namespace

void PiggyBankPopUp::OnFirstFrame() {
    text->SetText(fmt::format("Smash the Piggy Bank\nGain <color=green>+ {}</color> resources!", rewardCount));
    OfferVideo("PiggyBank", Smash);
    RunOfferPopUp::OnFirstFrame();
}
