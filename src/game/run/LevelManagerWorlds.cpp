/*
 * Replaces the world behind the menu and starts fights in it. Each path sets the chapter, wave or
 * boss fields first, then has the GameplayManager build the world from the saved progress, and
 * lets at least a frame pass before a chapter start is triggered. Leaving a run, switching chapter
 * and declining to resume all go through OnChapterEnd, which reads the save, so new progress has
 * to be written before it is called.
 */
#include "game/core/progress/EventManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/FeatureManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/ui/GUIManager.h"

namespace {

const ChapterProgress& SavedProgress() {
    return PlayerPreferences::Instance().chapterProgress;
}

void StartChapter() {
    RootManager::uiManager->OnChapterStartButtonClick(false, false);
}

void StartChapterForFree() {
    RootManager::uiManager->OnChapterStartButtonClick(true, true);
}

}  // namespace

Routine LevelManager::StartUp() {
    // The first wait lets the main scene replace the loading scene; the second lets the world's objects start.
    co_await Frames(2);
    Gameplay().SetupGame(currentChapter, SavedProgress());
    co_await Frames(2);
    // A first game goes straight into its chapter without waiting for a click.
    if (isFirstGame) {
        StartChapter();
    } else if (GameplayManager::isInfiniteWaveActive() &&
               (SavedProgress().level > 1 || SavedProgress().playerLevel > 1)) {
        // Or the fight would go on behind the news of what the last one has unlocked, or behind the chests that the
        // last launch left unopened.
        while (RootManager::featureManager->AnimationInProgress() || RootManager::uiManager->IsOpeningChests()) {
            co_await NextFrame();
        }
        // The player may have left the menu during the wait, and then the question would come too
        // late.
        if (Gameplay().gameState == GameState::MainMenu) OfferResume();
    }
}

void LevelManager::OfferResume() {
    const auto giveUp = [this] {
        // Saved before the chapter ends, or the new world would be set up from the abandoned
        // battle.
        SaveNewProgress();
        OnChapterEnd(false);
    };
    RootManager::uiManager->ConfirmationPopUp({.title = "Notice!",
                                               .message = "Continue unfinished battle?",
                                               .confirmText = "Resume",
                                               .cancelText = "Cancel",
                                               .onConfirm = StartChapterForFree,
                                               .onCancel = giveUp});
}

void LevelManager::OnChapterEnd(bool playImmediately) {
    bossLevel = -1;
    currentLevel = SavedProgress().level;
    // A second call before PrepareLevel has finished still updates the fields above, but neither
    // ends the session again nor starts a second routine.
    if (std::exchange(isBusyPreparingLevel, true)) return;
    Gameplay().EndSession();
    Start(PrepareLevel(playImmediately));
}

Routine LevelManager::PrepareLevel(bool playImmediately) {
    co_await NextFrame();
    Gameplay().SetupGame(currentChapter, SavedProgress());
    // Cleared only once the new world is set up, so that OnChapterEnd works again from here on.
    isBusyPreparingLevel = false;
    if (playImmediately) StartChapter();
}

void LevelManager::StartBossLevel(int newBossLevel) {
    bossLevel = newBossLevel;
    Gameplay().EndSession();
    Gameplay().SetupGame(currentChapter, SavedProgress(), bossLevel);
    RootManager::eventManager->EventPerformed(TolmoEventType::BossStarted);
    Start(StartBossFight());
}

Routine LevelManager::StartBossFight() {
    co_await NextFrame();
    StartChapterForFree();
}

void LevelManager::SwitchChapterTo(int chapterIndex) {
    EnterChapter(chapterIndex);
    // Choosing the chapter that is already saved keeps its progress; another one replaces it with
    // a fresh start.
    if (SavedProgress().chapter != currentChapter) SaveNewProgress();
    OnChapterEnd(false);
}
