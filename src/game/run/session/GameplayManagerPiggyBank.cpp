/*
 * Shows the piggy bank's two flights of icons: one to the bank in the battle tab when it is full,
 * and a payout from there to the counter of the chapter's resource.
 */
#include "game/core/TolmoExtensions.h"
#include "game/menus/BattleTab.h"
#include "game/menus/HeaderController.h"
#include "game/run/GameplayManager.h"
#include "game/shop/offers/PiggyBankController.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr CurrencyFlight fullNotice{
    .amount = 1, .isScreenSpaceCamera = true, .scaleMultiplier = 0.75f, .isDownwards = true, .duration = 2};
constexpr CurrencyFlight payout{.amount = 30, .isScreenSpaceCamera = true};
constexpr float payoutDelay = 0.2f;

Vec3 PiggyBankPosition() {
    return Gui().BattleTab_->piggyBank->node().Position();
}

}  // namespace

void GameplayManager::PiggyBankFullNotification() {
    FloatTextOnPlayer("PiggyBank Full!", {.duration = 2, .fontSize = 8});
    Gui().CurrencyEffect(prefabs["PiggyNotification"], Gui().node().Position(), PiggyBankPosition(), fullNotice);
}

void GameplayManager::PiggyBankRewarded() {
    for (const Ref<CurrencyContainer>& counter : Gui().header->inGameCurrencies) {
        // The loop does not stop at a match, so several counters of this type would each get a
        // flight.
        if (counter->type != CurrencyType::ChapterResource) continue;
        const auto fly = [this, counter] {
            Gui().CurrencyEffect(prefabs["PiggyPayout"], PiggyBankPosition(), counter->icon->node().Position(), payout);
        };
        // Both ends of the flight are looked up when the delay is over, not now.
        CallAfter(counter, fly, payoutDelay);
    }
}
