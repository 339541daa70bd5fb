/*
 * Runs a chapter as one long countdown instead of separate waves. AdjustInfiniteWaveSettings must
 * have loaded the chapter's settings before StartInfiniteWave derives its timers from them. From
 * then on HandleInfiniteWaveTimer takes the frame time off two timers: one calls OnNewSecond
 * whenever the whole second changes and ends the run below zero, the other completes a level each
 * time a wave's share of the time is over. Timed events do not spawn zombies themselves; they set
 * flags and counters that the spawning loop reads on its next tick.
 */
#include <fmt/format.h>

#include "engine/scene/Engine.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/progress/EventManager.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/core/publishing/ShortAdController.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/waves/WaveController.h"
#include "game/run/waves/WaveRules.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/TopPanelController.h"

namespace {

constexpr CallTag paragonTag = "wave_controller_paragon_force";
constexpr CallTag breakTag = "wave_controller_break";

// In seconds from the start.
constexpr int firstRepair = 60;
constexpr int firstInterstitial = 60;
constexpr int lastInterstitial = 660;
constexpr int trickleEnd = 30;
constexpr int alternatingEnd = 60;
constexpr int openingEnd = 120;

constexpr int collectibleInterval = 90;
constexpr int interstitialNotice = 5;
constexpr int countdownSeconds = 10;

constexpr int fullSpawnAmount = 3;
/// At one tick a second.
constexpr int enemiesOfOpening = 195;
constexpr int secondsOfBreaks = 20;

bool IsFirstChapter() {
    return RootManager::levelManager->currentChapter == 1;
}

/// Setting it again starts the time anew.
void SetFlagFor(WaveController& owner, bool& flag, int seconds, CallTag tag) {
    flag = true;
    // Without this the earlier call would still clear the flag: set for 20 seconds at second 10
    // and again at second 25, it would drop at 30 instead of 45.
    StopCall(tag);
    CallAfter(owner, [&flag] { flag = false; }, static_cast<float>(seconds), {.tag = tag});
}

// The check of the interval has to come before the remainder, since an interval of 0 would divide
// by zero. Both ends of the window count: an interval of 120 gives 120, 240 and so on up to 600,
// while second 60 is no multiple of it.
bool IsInterstitialDue(int passedSeconds) {
    const int interval = RemoteConfigsLoader::GameFlowConfig().infiniteWaveFsInterval;
    const bool isInWindow = passedSeconds >= firstInterstitial && passedSeconds <= lastInterstitial;
    return interval > 0 && !IsFirstChapter() && isInWindow && passedSeconds % interval == 0 &&
           RootManager::adManager->CanShowFs();
}

}  // namespace

void WaveController::AdjustInfiniteWaveSettings() {
    if (!GameplayManager::isInfiniteWaveActive()) return;
    infiniteWaveSettings = InfiniteWaveSettings::OfChapter(Place().chapter);
    // A run that is given up before its wave has lasted no time, not all of it.
    waveTimer = infiniteWaveSettings.TotalSeconds();
}

float WaveController::secondsPerWave() const {
    return infiniteWaveSettings.TotalSeconds() / static_cast<float>(maxWave);
}

// Truncating the time left rounds the time passed up: with 600 seconds in all and 599.4 left, 1
// second has passed.
float WaveController::GetInfiniteWavePassedSeconds() const {
    return infiniteWaveSettings.TotalSeconds() - std::trunc(waveTimer);
}

void WaveController::StartInfiniteWave() {
    if (isWaveActive) return;
    isWaveActive = true;
    lastTenSecondsStarted = false;
    // Numbered from 1 again, because SpawnZombie compares the count with a fixed position in the
    // wave.
    spawnCount = killCount = 0;
    // No running countdown stands at -1, so the first update is sure to count as a new second and
    // fills in the timer text.
    lastSetWaveLeftSecond = -1;
    // Leaves out the waves already survived: at wave 4 of 10 in a chapter of 600 seconds, the
    // countdown starts at 600 - 60 * 3 = 420.
    waveTimer = infiniteWaveSettings.TotalSeconds() - secondsPerWave() * static_cast<float>(Place().wave - 1);
    nextLevelCompleteTimer = secondsPerWave();
    // A resumed chapter has had these already.
    infiniteWaveSettings.TakeDueEvents(GetInfiniteWavePassedSeconds());

    CallAfter(*this, [this] { KeepSpawning(); }, secondsBeforeEnemies);
    Gameplay().OnWaveStart();
    AdjustEnemyProgressHpMultiplier();
    Gameplay().FloatTextOnPlayer("Zombies Incoming!", waveHeadline);
    Gui().UIFloatingText(fmt::format("Survive {} Minutes!", infiniteWaveSettings.duration), colors::white,
                         {.fontSize = 40, .duration = 3, .yOffset = -150});
}

// Needs a call every frame. The second is handled before the level and the end, so that the last
// events and timer text still belong to a wave that is active.
void WaveController::HandleInfiniteWaveTimer() {
    LevelManager& levels = *RootManager::levelManager;
    if (!isWaveActive || !GameplayManager::isInfiniteWaveActive()) return;
    if (!Gameplay().IsInGame() || levels.isBossLevel()) return;

    waveTimer -= Time::Delta();
    nextLevelCompleteTimer -= Time::Delta();
    if (ToInt(waveTimer) != lastSetWaveLeftSecond) OnNewSecond();
    if (nextLevelCompleteTimer < 0) {
        levels.OnLevelSuccess();
        nextLevelCompleteTimer = secondsPerWave();
        AdjustEnemyProgressHpMultiplier();
    }
    if (waveTimer < 0) EndInfiniteWave();
}

void WaveController::OnNewSecond() {
    lastSetWaveLeftSecond = ToInt(waveTimer);
    Gui().topPanelController->SetTimerText(TolmoExtensions::FormatTimeAsTimer(lastSetWaveLeftSecond));
    for (const InfiniteWaveEvent& event : infiniteWaveSettings.TakeDueEvents(GetInfiniteWavePassedSeconds()))
        Perform(event);

    const int passed = ToInt(GetInfiniteWavePassedSeconds());
    if (passed >= firstRepair && !isWallsJustRepaired) Gameplay().RepairWalls();
    // Second 0 is a multiple of everything and has to be left out by hand; the refreshes come at
    // 90, 180 and so on.
    if (passed > 0 && passed % collectibleInterval == 0) Gameplay().RefreshCollectibles();
    if (IsInterstitialDue(passed)) Gui().shortAdController->ShowAdInc(interstitialNotice);
    RevealOffers(passed);
    // Holds for each remaining second of the countdown, so the sequence is asked for repeatedly
    // and not just once.
    if (lastSetWaveLeftSecond <= countdownSeconds) StartLastTenSecondsSequence(false);
}

void WaveController::Perform(const InfiniteWaveEvent& event) {
    switch (event.eventType) {
        case InfiniteWaveEventType::MiniBoss:
            Gui().ShowWarning("BOSS INCOMING!");
            // For a boss the event's duration is no time but a number of chapters: it picks both
            // the name and the place of a boss that many chapters ahead.
            SpawnInGameBoss(Place().BossName(event.eventDuration), std::nullopt, event.eventDuration);
            isBossEnemyPauseStarted = true;
            CallAfter(*this, [this] { isBossEnemyPauseStarted = false; }, BOSS_ENEMY_PAUSE_DURATION);
            break;
        case InfiniteWaveEventType::Bandit:
            Gui().ShowWarning("BANDITS INCOMING!");
            // Only orders the bandits. SpawnBatch counts them down, and they take the place of
            // zombies until none are left.
            forcedBanditCount = banditsInWave;
            break;
        case InfiniteWaveEventType::Paragon:
            // Turned before the elites are forced, so that each such event brings the other elite
            // of the chapter's pair.
            isLastParagonSpawnAlternated = !isLastParagonSpawnAlternated;
            SetFlagFor(*this, isParagonForced, event.eventDuration, paragonTag);
            break;
        case InfiniteWaveEventType::SuperParagon: ++forcedSuperParagonCount; break;
        case InfiniteWaveEventType::Break: SetFlagFor(*this, isBreakActive, event.eventDuration, breakTag); break;
    }
}

// In the first chapter an offer waits for its configured second; in later chapters it is due at
// once. The two canShow members remember what has been revealed, which keeps each interface call
// from being repeated every second.
void WaveController::RevealOffers(int passedSeconds) {
    const auto& flow = RemoteConfigsLoader::GameFlowConfig();
    const auto isDue = [passedSeconds](int after) { return passedSeconds >= after || !IsFirstChapter(); };
    if (!canShowAutoLoot && !flow.isAutoLootActive && isDue(flow.autoLootShowAfterSeconds)) {
        canShowAutoLoot = true;
        Gui().AutoLootRvButtonEnabled(true);
    }
    const bool hasPiggyBank = RemoteConfigsLoader::GameplayConfig().isPiggyBankActive;
    if (!canShowPiggyBank && hasPiggyBank && isDue(flow.piggyBankShowAfterSeconds)) {
        canShowPiggyBank = true;
        Gui().UpdatePiggyBankStatus();
    }
}

void WaveController::EndInfiniteWave() {
    if (!isWaveActive || !Gameplay().IsInGame()) return;
    isWaveActive = false;
    // The loop would not stop by itself here, because an infinite wave has no quota to reach.
    EndSpawning();
    Gameplay().FloatTextOnPlayer("Chapter Cleared!", waveHeadline);
    Gui().topPanelController->TopNotification("Good Job!", "Chapter Survived.");
    RootManager::eventManager->ChapterCompleted();
    Gameplay().OnInfiniteWaveEnd();
    Gameplay().Win();
}

// SpawnBatch turns isLastEnemySpawnAlternated before it asks, which is what makes the second stage
// average one and a half enemies a tick.
int WaveController::GetEnemySpawnAmountForInfiniteWave() const {
    if (isBossEnemyPauseStarted || isBreakActive) return 0;
    const float passed = GetInfiniteWavePassedSeconds();
    if (passed < trickleEnd) return 1;
    if (passed < alternatingEnd) return isLastEnemySpawnAlternated ? 2 : 1;
    return passed < openingEnd ? 2 : fullSpawnAmount;
}

// An estimate from the same stages as the spawn amounts. The opening's 195 are 30 ticks of 1, 30
// averaging 1.5 and 60 of 2, so 30 + 45 + 120. With 300 seconds left at the full amount that makes
// 300 * 3 + 195 = 1095, and twice as many at a spawn speed of 2. Later chapters are reckoned with
// two boss pauses, the first with one.
int WaveController::GetTotalInfiniteEnemyCount() const {
    const float bossPauses = BOSS_ENEMY_PAUSE_DURATION * (IsFirstChapter() ? 1.0f : 2.0f);
    const float fullSeconds = infiniteWaveSettings.TotalSeconds() - bossPauses - openingEnd - secondsOfBreaks;
    return ToInt((fullSeconds * fullSpawnAmount + enemiesOfOpening) *
                 RemoteConfigsLoader::GamePaceConfig().waveSpawnSpeed);
}
