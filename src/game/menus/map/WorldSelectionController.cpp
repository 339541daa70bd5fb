/*
 * Fills the chapter map with cards, scrolls it to one of them and works out the overall progress.
 * Progress weighs chapters by their waves, so the shorter or longer first chapter counts for its
 * own size.
 */
#include "game/menus/map/WorldSelectionController.h"

#include "game/menus/map/LevelCardController.h"
#include "game/run/LevelManager.h"

void WorldSelectionController::OnFirstFrame() {
    for (int i = 0; i < LevelManager::numChapters; ++i) {
        auto& card = Instantiate<LevelCardController>(levelCardPrefab, {.parent = levelCardContainer.Get()});
        card.node().name = fmt::format("Chapter{}Card", i + 1);
        UiRect::Of(card.node()).SetPlace(chapters.at(i).place);
        // SetUpCard reads its pictures through this reference, so it has to be set first.
        card.selectionUi = this;
        card.SetUpCard(i);
    }
    progressText->SetText(fmt::format("PROGRESS {}%", GetProgress()));
}

int WorldSelectionController::WaveCountOf(int chapter) {
    return chapter == 1 ? LevelManager::tutorialWaveCount : LevelManager::waveCount();
}

int WorldSelectionController::GetProgress() {
    float total = 0;
    float done = 0;
    for (int chapter = 1; chapter <= LevelManager::numChapters; ++chapter) {
        const auto waves = static_cast<float>(WaveCountOf(chapter));
        total += waves;
        if (chapter < LevelManager::GetMaxPlayableChapter()) done += waves;
    }
    // The lower bound makes a new player start at 1% instead of 0%.
    return std::clamp(ToInt(done / total * 100), 1, 100);
}

void WorldSelectionController::FocusItem(const Node& itemToFocus) const {
    // The chart scrolls by one card a chapter; this many cards short of one, it stands near the middle of the screen.
    constexpr float lead = 1.125f;
    const float middle = static_cast<float>(itemToFocus.SiblingIndex()) + 0.5f;
    // For the fifth card the middle is 4.5, so with 15 chapters the position would be (4.5 -
    // 1.125) / 15 = 0.225.
    scrollView->SetHorizontalPosition((middle - lead) / LevelManager::numChapters);
}
