/*
 * The bot's shopping while an infinite wave runs. `AnswerScreen` asks for the offers first;
 * `Fight` then calls `ShopInFight`, which steers toward a square until its popup opens, and
 * `AnswerBaseOffer` ends the dash. `dashStart` marks a dash under way and `lastErrand` the end of
 * the last one.
 */
#include "drive/bot/Bot.h"
#include "drive/bot/Errands.h"
#include "drive/bot/Footwork.h"
#include "engine/ui/controls/Button.h"
#include "game/base/OfferPopUp.h"
#include "game/combat/Player.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/run/GameplayManager.h"
#include "game/run/loot/CoinMagnetController.h"

namespace {

/// Seconds.
constexpr double longestDash = 8;
constexpr double secondsBetweenDashes = 6;

}  // namespace

bool Bot::TakeVideoOffer() {
    const GameplayManager& run = Gameplay();
    if (GameplayManager::isGamePaused()) return TryTap("RewardedButton");
    const bool isBankFull =
        run.numResourcesCollectedForPiggyBank >= RemoteConfigsLoader::GameplayConfig().piggyBankFullCoinAmount;
    return (isBankFull && TryTap("PiggyBankButton")) ||
           (!run.player->coinMagnet->shouldAbsorbEverywhere && TryTap("AutoLootButton"));
}

bool Bot::AnswerBaseOffer() {
    const OfferPopUp* offer = OpenOffer();
    if (!offer) return false;
    dashStart.reset();
    lastErrand = game.clock.Seconds();
    TryTap((IsWorthBuying(*offer) ? offer->button : offer->closeButton)->node().name);
    return true;
}

bool Bot::ShopInFight() {
    const double now = game.clock.Seconds();
    if (!GameplayManager::isInfiniteWaveActive() || now - lastErrand < secondsBetweenDashes) return false;
    const Node* square = ChooseErrand();
    // Before a dash `value_or(now)` makes the elapsed time 0, so the limit cannot stop one from
    // starting.
    if (!square || IsEnemyClose() || now - dashStart.value_or(now) > longestDash) {
        // Only a dash cut short starts the pause: begun at 100 and dropped at 108, it leaves the
        // next for 114.
        if (std::exchange(dashStart, std::nullopt)) lastErrand = now;
        return false;
    }
    if (!dashStart) dashStart = now;
    Walk(DirectionToward(ToGround(square->Position())));
    return true;
}
