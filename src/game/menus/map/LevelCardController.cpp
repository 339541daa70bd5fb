/*
 * Dresses one card of the chapter map and answers its two buttons. SetUpCard compares the card's
 * chapter with the newest playable one and shows it as locked, newest or cleared; a cleared card
 * takes its chest and hard mode from the saved difficulty. A change of chapter goes through
 * Choose, which closes the map and switches the level manager.
 */
#include "game/menus/map/LevelCardController.h"

#include "game/core/TolmoExtensions.h"
#include "game/core/progress/EventManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/BattleTab.h"
#include "game/menus/map/WorldSelectionController.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr int firstMirroredChapter = 11;
constexpr int firstLegendaryChestChapter = 3;
constexpr float focusDelay = 0.01f;

// The map closes even when the chapter is already the current one; the switch and the tab's
// refresh are then skipped.
void Choose(int chapter) {
    Gui().BattleTab_->CloseWorldUi();
    if (RootManager::levelManager->currentChapter == chapter) return;
    RootManager::levelManager->SwitchChapterTo(chapter);
    Gui().BattleTab_->ChapterChanged();
}

// The difficulty is read after Choose, so the event reports the value that holds once the switch
// is done.
void PlayAgain(int chapter) {
    Choose(chapter);
    RootManager::eventManager->FireEvent("ChapterPlayAgain", "Difficulty",
                                         RootManager::levelManager->currentDifficulty);
}

}  // namespace

void LevelCardController::SetUpCard(int i) {
    chapterIndex = i + 1;
    const int newest = LevelManager::GetMaxPlayableChapter();
    const bool isReached = chapterIndex <= newest;

    const WorldSelectionController::Chapter& look = selectionUi->chapters.at(i);
    Instantiate(isReached ? look.activePicture : look.disabledPicture, {.parent = levelImage.Get()});
    // A negative width flips the holder, and with it the picture just placed inside.
    if (chapterIndex >= firstMirroredChapter) levelImage->SetLocalScale({-1, 1, 1});

    zoneName->SetText(LevelManager::chapterNames.at(i));
    chapter->SetText(fmt::format("Chapter {}", chapterIndex));
    waves->SetText(fmt::format("{} Waves", WorldSelectionController::WaveCountOf(chapterIndex)));
    zoneName->node().SetActive(isReached);
    chapter->node().SetActive(isReached);
    waves->node().SetActive(isReached && !GameplayManager::isInfiniteWaveActive());
    lockedIcon->SetActive(!isReached);

    if (chapterIndex == newest) startButton->node().SetActive(true);
    if (chapterIndex < newest) ShowAsCleared();
    // Once the last chapter has been won, no card is the newest and the map opens on the last one.
    if (chapterIndex == std::min(newest, LevelManager::numChapters)) {
        // The short wait lets the map finish making its cards before the scroll position is set.
        CallAfter(*this, [this] { selectionUi->FocusItem(node()); }, focusDelay);
    }
}

void LevelCardController::ShowAsCleared() const {
    // Chapters count from 1 but the saved statuses from 0.
    const int difficulty = PlayerPreferences::Instance().playerData.chapterStatuses.at(chapterIndex - 1).difficulty;
    const bool isFinished = difficulty > LevelManager::maxDifficulty;
    completedIcon->SetActive(isFinished);
    playAgainButton->node().SetActive(!isFinished);
    // Difficulty 1 is the normal run, so hard modes count one lower: a saved difficulty of 3 reads
    // as hard mode 2.
    hardModeText->SetText(fmt::format("Hard Mode {}/{}", difficulty - 1, LevelManager::maxDifficulty - 1));
    SetTreasureChest(chapterIndex, difficulty);
}

void LevelCardController::SetTreasureChest(int chapterNo, int difficulty) const {
    switch (difficulty) {
        case 3: return chest->SetSprite(epicChestSprite);
        // Chapters 1 and 2 stay at the epic chest here; from chapter 3 on it is the legendary one.
        case 4: return chest->SetSprite(chapterNo < firstLegendaryChestChapter ? epicChestSprite : legendChestSprite);
        default: return chest->SetSprite(rareChestSprite);
    }
}

void LevelCardController::StartButtonOnClick() const {
    Choose(chapterIndex);
}

void LevelCardController::PlayAgainButtonOnClick() const {
    const LevelManager& levels = *RootManager::levelManager;
    // The current chapter just goes on, so nothing is switched and no event is fired.
    if (levels.currentChapter == chapterIndex) return Gui().BattleTab_->CloseWorldUi();
    // Below level 2 there is no progress worth a warning.
    if (levels.currentLevel < 2) return PlayAgain(chapterIndex);
    // The callback copies the chapter number instead of holding the card, so it doesn't depend on
    // the card when the player confirms.
    Gui().ConfirmationPopUp(
        {.title = "Careful!",
         .message = "You will lose your chapter progress if you change before finishing the chapter. Are you sure?",
         .confirmLook = ButtonAppearances::Red,
         .cancelLook = ButtonAppearances::Gray,
         .onConfirm = [chosen = chapterIndex] { PlayAgain(chosen); }});
}
