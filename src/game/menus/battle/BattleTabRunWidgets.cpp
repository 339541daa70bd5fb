/*
 * Runs the battle tab's widgets for a run: the in-game ultimate button, the piggy bank and the
 * auto loot offer. Both offers pass through `IsOffered`, and their flags are read when the update
 * methods are called, not watched. The countdown on `autoLootTimeLeftText` is more than a display:
 * its completion is what switches the magnet back, so how that tween is ended matters.
 */
#include "engine/tween/Tween.h"
#include "game/combat/Player.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/BattleTab.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/loot/CoinMagnetController.h"
#include "game/run/waves/WaveController.h"
#include "game/shop/offers/PiggyBankController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/UltimateButtonInGameController.h"
#include "publisher/Publisher.h"

namespace {

constexpr int secondsPerMinute = 60;
constexpr float sweepSeconds = 1;

bool IsBossLevel() {
    return RootManager::levelManager->isBossLevel();
}

/// Whether the wave has reached the time of that offer.
bool IsOffered(bool WaveController::* canShow) {
    // No wave controller means no offer, and a boss level has none either, whatever the flag says.
    const Ref<WaveController> waves = Gameplay().waveController;
    return waves && (*waves).*canShow && !IsBossLevel();
}

}  // namespace

void BattleTab::UpdateInGameUltimateButton(bool enabled, bool shouldResetStatus) const {
    const bool isShown = enabled && RemoteConfigsLoader::UltiConfig().enabled &&
                         PlayerPreferences::Instance().GetEquippedUltimateSkill() && !IsBossLevel();
    inGameUltimateButton->node().SetActive(isShown);
    if (isShown) inGameUltimateButton->SetUp();
    // Outside the check for `isShown` on purpose: `OnChapterStart` hides the button and resets its
    // status in the same call.
    if (shouldResetStatus) inGameUltimateButton->UpdateStatus(0);
}

void BattleTab::UpdatePiggyBankStatus() const {
    const auto& config = RemoteConfigsLoader::GameplayConfig();
    const bool isShown = config.isPiggyBankActive && IsOffered(&WaveController::canShowPiggyBank);
    piggyBank->node().SetActive(isShown);
    // The report below is for a button that is really on screen, so a hidden one leaves first.
    if (!isShown) return;

    Service<Publisher>().ReportRewardedButtonShown("PiggyBank");
    const int full = config.piggyBankFullCoinAmount;
    // Capped, since collecting goes on past full: with 500 as full, 125 collected gives a share of
    // 0.25, and 620 gives a count of 500 and a share of 1.
    const int count = std::min(full, Gameplay().numResourcesCollectedForPiggyBank);
    piggyBank->UpdateStatus(static_cast<float>(count) / static_cast<float>(full), count);
}

void BattleTab::PiggyBankOnClick() const {
    const int full = RemoteConfigsLoader::GameplayConfig().piggyBankFullCoinAmount;
    // Compares the uncapped count with the same limit that fills the bar, so the popup opens
    // exactly when the bar shows full.
    if (Gameplay().numResourcesCollectedForPiggyBank < full) {
        Gui().BubbleNotification("Not Full!\nDefeat more enemies.", piggyBank->node(), {}, true);
    } else {
        Gui().ShowPiggyBankPopUp(full);
    }
}

void BattleTab::AutoLootRvButtonEnabled(bool enabled) const {
    const bool isShown = enabled && IsOffered(&WaveController::canShowAutoLoot);
    autoLootRvButton->node().SetActive(isShown);
    // Completed rather than killed, so that the handler in `ActivateAutoLoot` runs, restoring the
    // visuals and stopping the magnet.
    if (!isShown) tween::Complete(autoLootTimeLeftText);
}

void BattleTab::AutoLootRvButtonOnClick() const {
    // While auto loot is running, a tap must not offer it again.
    if (Gameplay().player->coinMagnet->shouldAbsorbEverywhere) return;
    Gui().ShowAutoLootPopUp(RemoteConfigsLoader::GameFlowConfig().autoLootDuration);
}

void BattleTab::ActivateAutoLoot() const {
    const int minutes = RemoteConfigsLoader::GameFlowConfig().autoLootDuration;
    // A setting of 2 minutes gives 120 seconds; 0 or less falls back on the wave's
    // `lastSetWaveLeftSecond`.
    const int seconds = minutes > 0 ? minutes * secondsPerMinute : Gameplay().waveController->lastSetWaveLeftSecond;
    const Ref<CoinMagnetController> magnet = Gameplay().player->coinMagnet;

    ShowAutoLootRunning(true);
    // An earlier countdown has to go first, or its end would switch off the auto loot started
    // here.
    tween::Kill(autoLootTimeLeftText);
    autoLootTimeLeftText->SetText(TolmoExtensions::FormatTimeAsTimer(seconds));
    // Linear over as many seconds as it counts, so each number stands for one second.
    tween::Count(autoLootTimeLeftText, seconds, 0, static_cast<float>(seconds), TolmoExtensions::FormatTimeAsTimer)
        .Eased(Ease::Linear)
        .OnComplete([this, magnet] {
            ShowAutoLootRunning(false);
            // The magnet may be gone by the time the countdown ends, hence the check.
            if (magnet) magnet->shouldAbsorbEverywhere = false;
        });
    magnet->shouldAbsorbEverywhere = true;
    magnet->IncreaseSize(sweepSeconds);
}

void BattleTab::ShowAutoLootRunning(bool isRunning) const {
    // The running visuals take turns with the title and the notification; the two sides are never
    // shown together.
    autoLootRvActiveVisuals->SetActive(isRunning);
    autoLootRvNotification->SetActive(!isRunning);
    autoLootTitle->node().SetActive(!isRunning);
}
