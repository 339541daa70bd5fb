/*
 * Checks the chapter map: the progress it reports, what a card shows for a cleared, newest or
 * locked chapter, where the map opens, and how its parts are laid out while it scrolls. Tests set
 * the reached chapter or the chapter statuses first and then press the map button, so the map
 * opens on that state. Card looks up a chapter's card in the live tree, and the layout tests
 * measure what is on screen through UiSurvey or by comparing pictures. A change of screen size
 * needs the game to be quit and launched again.
 */
#include "content/kit/Basics.h"
#include "engine/render/Picture.h"
#include "engine/ui/UiSurvey.h"
#include "game/menus/MenuTest.h"
#include "game/menus/map/LevelCardController.h"
#include "game/menus/map/WorldSelectionController.h"

namespace {

class ChapterMapTest : public MenuTest {
protected:
    // Chapters count from 1 and the cards found from 0, in the order of the tree. A chapter
    // without a card makes at() throw.
    static LevelCardController& Card(int chapter) {
        return *Battle().worldUi->node().FindAllInChildren<LevelCardController>().at(chapter - 1);
    }

    /// From chapter 2 at this wave, with chapter 1 cleared at this difficulty, asks to play chapter 1 again.
    void PlayChapterOneAgain(int difficulty, int level) {
        // Doubled braces are fmt's way of writing one. With difficulty 3 this stores
        // {"chapterStatuses": [{"difficulty": 3, "isCompleted": true}, {}]}, whose empty second
        // entry is the chapter reached but not cleared.
        Put(PlayerPreferences::PLAYER_PROGRESS,
            fmt::format(R"({{"chapterStatuses": [{{"difficulty": {}, "isCompleted": true}}, {{}}]}})", difficulty));
        Put(PlayerPreferences::CHAPTER_PROGRESS, fmt::format(R"({{"chapter": 2, "level": {}}})", level));
        LaunchIntoMenu();
        SeeAnnouncements();
        Press("MapButton");
        Press("PlayAgainButton");
    }
};

TEST_F(ChapterMapTest, ProgressCountsTheWavesOfClearedChapters) {
    LaunchIntoMenu();
    // Chapters weigh by their waves: with chapter 3 reached, two of 15 are cleared, which would be
    // 13 percent if all counted alike, but the early ones are short and give 9. Reaching 16, one
    // past the last, is the whole.
    for (const auto& [reached, percent] : {std::pair(1, 1), {2, 2}, {3, 9}, {15, 93}, {16, 100}}) {
        ReachChapter(reached);
        EXPECT_EQ(WorldSelectionController::GetProgress(), percent) << reached;
    }
}

TEST_F(ChapterMapTest, CardsShowTheNextHardModeAndItsChestOrThatTheChapterIsDone) {
    LaunchIntoMenu();
    // The hard mode on offer is the difficulty less one: 2 shows 1/3 and 4 shows 3/3, while 5
    // means that all three are done. The empty sixth entry is the newest chapter, and the seventh
    // has none and is locked.
    SavedPlayer().chapterStatuses = {{.difficulty = 2}, {.difficulty = 4}, {.difficulty = 4},
                                     {.difficulty = 3}, {.difficulty = 5}, {}};
    Press("MapButton");

    const std::pair<std::string_view, std::string_view> cleared[] = {{"Hard Mode 1/3", "chest-rare"},
                                                                     {"Hard Mode 3/3", "chest-epic"},
                                                                     {"Hard Mode 3/3", "chest-unique"},
                                                                     {"Hard Mode 2/3", "chest-epic"}};
    for (int chapter = 1; const auto& [text, chest] : cleared) {
        EXPECT_EQ(Card(chapter).hardModeText->Text(), text);
        // The chapter steps on within this line, so a check added below it would look at the next
        // card.
        EXPECT_EQ(Card(chapter++).chest->GetSprite().Name(), chest);
    }
    EXPECT_TRUE(Card(5).completedIcon->IsActive());
    EXPECT_FALSE(Card(5).playAgainButton->node().IsActive() || Card(5).startButton->node().IsActive());
    EXPECT_TRUE(Card(6).startButton->node().IsActive());
    EXPECT_TRUE(Card(7).lockedIcon->IsActive());
    EXPECT_FALSE(Card(7).zoneName->node().IsActive() || Card(7).startButton->node().IsActive());
    // The pictures of the later chapters face the other way.
    for (int chapter = 1; chapter <= LevelManager::numChapters; ++chapter) {
        EXPECT_EQ(Card(chapter).levelImage->LocalScale().x, chapter > 10 ? -1 : 1) << chapter;
    }
}

TEST_F(ChapterMapTest, InTheInfiniteWaveNoCardCountsWaves) {
    Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true}})");
    LaunchIntoMenu();
    ReachChapter(3);
    Press("MapButton");
    for (int chapter = 1; chapter <= 3; ++chapter) {
        EXPECT_TRUE(Card(chapter).chapter->node().IsActive()) << chapter;
        EXPECT_FALSE(Card(chapter).waves->node().IsActive()) << chapter;
    }
}

TEST_F(ChapterMapTest, OpensWithTheNewestChapterWhollyInView) {
    LaunchIntoMenu();
    for (const int newest : {1, 8, 15}) {
        ReachChapter(newest);
        Press("MapButton");
        // The button's tap point must lie between x 110 and 490, whether the newest chapter is at
        // an end of the chart or in its middle.
        EXPECT_NEAR(TapPointOfText("Select").x, 300, 190) << newest;
        Press("CloseButton");
    }
}

TEST_F(ChapterMapTest, OpensWithTheLastChapterInViewOnceEveryChapterIsWon) {
    LaunchIntoMenu();
    // With all chapters won no card offers "Select", so the last card's own button is looked for.
    // It has no tap point when it cannot be reached.
    ReachChapter(LevelManager::numChapters + 1);
    Press("MapButton");
    const std::optional<Vec2> playAgain = TapPointOfButton(Card(LevelManager::numChapters).node());
    ASSERT_TRUE(playAgain) << "the last chapter's card is out of sight";
    EXPECT_NEAR(playAgain->x, 300, 190);
}

TEST_F(ChapterMapTest, PlayingAnEarlierChapterAgainReportsItsHardMode) {
    // Chapter 2 stands at its first wave, so there is no progress to lose and the run starts
    // without a question.
    PlayChapterOneAgain(3, 1);
    EXPECT_FALSE(IsTextVisible("Careful!")) << "the first wave has not been cleared";
    EXPECT_EQ(RootManager::levelManager->currentChapter, 1);

    const Json report = Reports("customEvent").back();
    EXPECT_EQ(report["name"], "ChapterPlayAgain");
    // The whole object is compared, so a missing or an additional parameter fails as well.
    EXPECT_EQ(report["parameters"], Json::parse(R"({"Difficulty": 3, "chapter": 1})"));
}

TEST_F(ChapterMapTest, TheQuestionBeforeGivingUpAChaptersProgressShowsGivingUpInRed) {
    PlayChapterOneAgain(1, 3);
    ASSERT_TRUE(IsTextVisible("Careful!"));
    EXPECT_TRUE(AnswersLook(ButtonAppearances::Red, ButtonAppearances::Gray));
}

// Wherever the chart stands, what a card writes and offers, the chest of its next hard mode included, keeps the
// screen's margin, on narrow and wide phones alike; an island may run off the edge.
TEST_F(ChapterMapTest, EveryCardsWordsAndButtonKeepTheScreensMargin) {
    constexpr std::array<std::string_view, 7> parts{"Zone",  "Chapter",  "Waves", "SelectButton", "PlayAgainButton",
                                                    "Chest", "Completed"};
    constexpr int positions = 12;
    for (const Vec2& screen : {Vec2(390, 844), Vec2(600, 1200), Vec2(720, 1280)}) {
        game.Quit();
        // Set between quitting and launching, so that the menu is built for this size.
        game.settings.screenSize = screen;
        LaunchIntoMenu();
        // Gives the cards a mix of states: two with a hard mode to play, one completed and one
        // newest, so that the different parts in the list appear.
        SavedPlayer().chapterStatuses = {{.difficulty = 2}, {.difficulty = 3}, {.difficulty = 5}, {}};
        Press("MapButton");
        // The margin is given in canvas units and the rectangles are in screen pixels. On a screen
        // half as wide as the canvas it is half as many pixels.
        const float margin = kit::margin * screen.x / canvasSpace::width;
        // As it opens, and then from one end of the chart to the other.
        for (int position = -1; position <= positions; ++position) {
            // Position -1 leaves the map as it opened. The others run from 0/12 to 12/12 of the
            // scroll range.
            if (position >= 0) {
                Battle().worldUi->node().FindInChildren<WorldSelectionController>()->scrollView->SetHorizontalPosition(
                    static_cast<float>(position) / positions);
                RunSeconds(0.1);
            }
            for (const std::string_view part : parts) {
                for (const Rect& seen : UiSurvey::LocateAll(part)) {
                    // A part less than a pixel wide shows nothing that could break the margin.
                    if (seen.Size().x < 1) continue;
                    SCOPED_TRACE(fmt::format("{}x{}, at {}: {}", screen.x, screen.y, position, part));
                    // Half a pixel is allowed for rounding.
                    EXPECT_GE(seen.min.x, margin - 0.5f);
                    EXPECT_LE(seen.max.x, screen.x - margin + 0.5f);
                }
            }
        }
    }
}

// A card near the edge slides its words and button inward, over the island beside it. As the map opens on the newest
// chapter, and wherever it is scrolled, every island lies beneath every card's button: hiding the islands changes none
// of a button's pixels.
TEST_F(ChapterMapTest, NoIslandCoversACardsButton) {
    /// The button's rounded corners and the chest that stands out of it are left out.
    constexpr float inset = 14;
    /// A pixel shows the island rather than the button when a channel changes by this much without it.
    constexpr float covered = 0.3f;
    constexpr int positions = 4;
    const auto showIslands = [](bool shown) {
        for (int chapter = 1; chapter <= LevelManager::numChapters; ++chapter) {
            Card(chapter).levelImage->SetActive(shown);
        }
    };
    // Chapter 8 opens the map in the middle of the chart, and one past the last opens it at the
    // end.
    for (const int reached : {8, LevelManager::numChapters + 1}) {
        game.Quit();
        game.settings.screenSize = {600, 1200};
        LaunchIntoMenu();
        SavedPlayer().chapterStatuses.assign(reached, {.difficulty = 2});
        Press("MapButton");
        auto& map = *Battle().worldUi->node().FindInChildren<WorldSelectionController>();
        for (int position = -1; position <= positions; ++position) {
            if (position >= 0) {
                map.scrollView->SetHorizontalPosition(static_cast<float>(position) / positions);
                RunSeconds(0.1);
            }
            // No time is run between the two shots, so the islands are what differs. They are
            // shown again before the next position.
            const Picture withIslands = game.Shot();
            showIslands(false);
            const Picture withoutIslands = game.Shot();
            showIslands(true);
            for (const std::string_view button : {"SelectButton", "PlayAgainButton"}) {
                for (const Rect& seen : UiSurvey::LocateAll(button)) {
                    int hidden = 0;
                    // A button from x 100 to 300 is compared from 114 up to 286, and likewise in
                    // height.
                    for (int y = ToInt(seen.min.y + inset); y < ToInt(seen.max.y - inset); ++y) {
                        for (int x = ToInt(seen.min.x + inset); x < ToInt(seen.max.x - inset); ++x) {
                            const Vec4 change =
                                glm::abs(withIslands.At(x, y).ToVec4() - withoutIslands.At(x, y).ToVec4());
                            // The strongest of the three colour channels decides, and alpha is
                            // left out. A change of 0.1, 0.35 and 0 counts as one hidden pixel,
                            // since 0.35 is above the limit.
                            hidden += std::max({change.x, change.y, change.z}) > covered;
                        }
                    }
                    SCOPED_TRACE(fmt::format("reached {}, at {}: {} from x {}", reached, position, button, seen.min.x));
                    EXPECT_EQ(hidden, 0);
                }
            }
        }
    }
}

}  // namespace
