/*
 * Runs the revive offer from its entrance to one of two ends. `Reveal` switches the main canvas
 * off, brings the parts in, starts the countdown and finally closes the offer itself if nobody has
 * answered. `Revive` and `CloseButtonOnClick` are the two ends: each switches the canvas on again,
 * sets the next UI state and removes the screen. `IsDecided` keeps a late timeout or tap from
 * ending it twice.
 */
#include "game/ui/results/ReviveController.h"

#include "engine/ui/canvas/Canvas.h"
#include "game/core/AnalyticsHelper.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/core/services/AudioManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/results/Reveal.h"

namespace {

constexpr std::string_view placement = "Revive";
constexpr float backdropAlpha = 0.9f;
constexpr float smallStart = 0.5f;
constexpr float numberStart = 1.25f;
constexpr float tickScale = 1.1f;
constexpr float tickSeconds = 0.1f;
constexpr float graceSeconds = 0.5f;

}  // namespace

void ReviveController::OnCreate() {
    reveal::Hide(disableAndHideAtStart);
    bg->SetAlpha(0);
}

Routine ReviveController::Reveal() {
    constexpr float step = baseStepDuration, half = step / 2, quarter = step / 4;
    Gui().mainCanvas->SetEnabled(false);
    Service<Publisher>().ReportRewardedButtonShown(placement);
    tween::Fade(bg, backdropAlpha, half);
    co_await Seconds(half);

    reveal::ScaleIn(*headerBg, smallStart, step);
    co_await Seconds(step / 3);

    reveal::TypeIn(*headerTextLine, step);
    co_await Seconds(half);

    reveal::ScaleIn(*countdownRingBg, smallStart, step);
    co_await Seconds(half);

    countdownText->SetText(std::to_string(countDownDuration));
    reveal::ScaleIn(*countdownText, numberStart, step);
    co_await Seconds(half);

    StartCountdown();
    reveal::ScaleIn(*buttonRevive, smallStart, half);
    co_await Seconds(quarter);

    reveal::ScaleIn(*buttonClose, smallStart, half);
    co_await Seconds(half);

    uiLoaded = true;
    // Counted from `StartCountdown`, the offer closes after 0.125 + 0.25 + 0.375 + 10 + 0.5 =
    // 11.25 s, which is 1.25 s after the tick that shows 0.
    co_await Seconds(half + quarter + countDownDuration + graceSeconds);
    CloseButtonOnClick();
}

void ReviveController::StartCountdown() {
    // Ticks come at seconds 1 to 10 and show 9 down to 0; the 10 itself was set by `Reveal`.
    for (int second = 1; second <= countDownDuration; ++second) {
        CallAfter(*this, [this, second] { Tick(countDownDuration - second); }, second);
    }
}

void ReviveController::Tick(int secondsLeft) const {
    RootManager::audioManager->PlaySfx("Bip");
    countdownText->SetText(std::to_string(secondsLeft));
    reveal::ScaleIn(*countdownText, tickScale, tickSeconds);
    // Ends the last second's fill before a new one starts on the same ring. At 0 no further fill
    // is started.
    tween::Complete(countdownRingFill);
    if (secondsLeft > 0) tween::Fill(countdownRingFill, 1, 1).From(0).Eased(Ease::Linear);
}

void ReviveController::ReviveButtonOnClick() {
    if (!uiLoaded || IsDecided()) return;
    // Set before the video, so that the timeout in `Reveal` cannot close the offer while it plays.
    reviveClicked = true;
    const auto onVideo = [this](bool isCompleted) {
        if (isCompleted) return Revive();
        // Has to be cleared first, or `IsDecided` would turn the next call into nothing. A video
        // left early therefore counts as giving up.
        reviveClicked = false;
        CloseButtonOnClick();
    };
    RootManager::adManager->ShowRewardedVideo(onVideo, placement);
}

void ReviveController::Revive() {
    Gui().mainCanvas->SetEnabled(true);
    Gui().SetUIState(UIState::InGame);
    RootManager::adManager->InGameChapterEndRvWatched();
    Gameplay().Revive();
    Destroy(node());
}

void ReviveController::CloseButtonOnClick() {
    if (IsDecided()) return;
    Gui().mainCanvas->SetEnabled(true);
    Gui().SetUIState(UIState::FailLevel);
    // The infinite wave's loss is counted when the result screen is left.
    if (!GameplayManager::isInfiniteWaveActive()) RootManager::adManager->IncrementWaveCompletionFsStatus(true);
    if (RootManager::levelManager->currentDifficulty <= 1) AnalyticsHelper::OnGameFinished(false, 0);
    Destroy(node());
}
