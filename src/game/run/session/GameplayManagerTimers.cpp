/*
 * Keeps two clocks of a run: the energy gifts between waves and the boss's time limit. The gift
 * clock compares a start time held in the preferences with the present UTC time, so several gifts
 * can fall due in one check. The boss clock instead subtracts the frame time from `bossTimeLeft`
 * at each call and ends the level through `Lose`.
 */
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/run/GameplayManager.h"
#include "game/run/waves/WaveController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/TopPanelController.h"

namespace {

constexpr float energyCheckSeconds = 1;
constexpr float bossCountdownSeconds = 10;

}  // namespace

void GameplayManager::UpdateEnergyStatus() {
    // The flag is cleared by a delayed call, so the rest runs at most once in
    // `energyCheckSeconds`, however often this is called.
    if (isWaveActive || isEnergyTextInUpdateDelay) return;
    isEnergyTextInUpdateDelay = true;
    CallAfter(*this, [this] { isEnergyTextInUpdateDelay = false; }, energyCheckSeconds);

    PlayerPreferences& saves = PlayerPreferences::Instance();
    // A last gift in the future (the device's date was put back) would otherwise stop all gifts until that day.
    if (saves.GetLastEnergyTimerStartTime() > DateTime::UtcNow()) saves.SetLastEnergyTimerStartTime();
    const DateTime lastGift = saves.GetLastEnergyTimerStartTime();
    const std::int64_t elapsed = (DateTime::UtcNow() - lastGift).WholeSeconds();
    const int interval = RootManager::contentManager->ENERGY_GIFT_TIME();
    // Runs from the full interval down to 1, never 0: with an interval of 600 and 1450 seconds
    // elapsed, 1450 % 600 is 250 and 350 seconds are shown.
    const TimeSpan untilNext = TimeSpan::FromSeconds(static_cast<double>(interval - elapsed % interval));
    nextEnergyGiftTimeText =
        fmt::format("+{} energy in {}", ContentManager::ENERGY_GIFT_AMOUNT, untilNext.MinutesAndSeconds());

    const std::int64_t gifts = elapsed / interval;
    if (gifts < 1) return;
    // Restarted even when there is no room, so gifts do not pile up behind a full store.
    saves.SetLastEnergyTimerStartTime();
    CurrencyManager& currencies = *RootManager::currencyManager;
    const int room = CurrencyManager::MAX_ENERGY - currencies.GetCurrency(CurrencyType::Energy);
    // The smaller value is taken in 64 bits before the cast, so a very long absence cannot
    // overflow. Energy above the maximum makes `room` negative, which the test below turns away.
    const auto gained = static_cast<int>(std::min<std::int64_t>(room, gifts * ContentManager::ENERGY_GIFT_AMOUNT));
    if (gained > 0) {
        currencies.AddCurrency(CurrencyType::Energy, gained, AnalyticsHelper::CurrencyTransactionType::Other, false);
    }
}

void GameplayManager::RunBossTimer() {
    // Zero is time up as well: a clock that came down to exactly 0 would stop there and never end the level.
    if (bossTimeLeft <= 0) {
        if (!isBossDead) Lose(false, true);
        return;
    }
    bossTimeLeft -= Time::Delta();
    // The last step can take the clock below 0, hence the clamp; `Lose` follows at the next call.
    RootManager::uiManager->topPanelController->UpdateBossTimeLeft(std::max(0, ToInt(bossTimeLeft)));
    if (bossTimeLeft <= bossCountdownSeconds && !isBossDead) waveController->StartLastTenSecondsSequence(true);
}
