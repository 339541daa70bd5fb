#include "MenuTest.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "game/core/progress/TalentManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Features = MenuTest;

/// In pixels from the top left, as fingers tap.
Rect ScreenRectOf(const Behaviour& part) {
    const Rect bottomUp = ScreenMapping::Of(part.node()).ToScreen(UiRect::Of(part.node()).LocalRect());
    const float height = Service<Screen>().size.y;
    return {{bottomUp.min.x, height - bottomUp.max.y}, {bottomUp.max.x, height - bottomUp.min.y}};
}

TEST_F(Features, ReachingAChapterAnnouncesTheBossThenTabsThenWeaponsAndOnlyOnce) {
    LaunchIntoMenu();
    EXPECT_THAT(SeeAnnouncements(), IsEmpty());

    ReachChapter(4);
    EnterMenu();
    EXPECT_THAT(SeeAnnouncements(), ElementsAre("Boss", "Inventory", "Firecracker", "Bouncer"));
    EXPECT_EQ(SavedPlayer().items.size(), 3u);

    game.Quit();
    LaunchIntoMenu();
    EXPECT_THAT(SeeAnnouncements(), IsEmpty());
    EXPECT_EQ(SavedPlayer().items.size(), 3u);
    EXPECT_FALSE(Footer().Tab(MenuTab::Inventory).tab->IsLocked());
    EXPECT_TRUE(Footer().Tab(MenuTab::Talents).tab->IsLocked());
}

// The waiting news is not kept, but what it was to tell of is: the tabs stay open, and no weapon is granted twice.
TEST_F(Features, AGameClosedWhileAnnouncementsWaitKeepsWhatTheyWereToShow) {
    LaunchIntoMenu();
    ReachChapter(4);
    EnterMenu();
    RunSeconds(1.1);
    ASSERT_TRUE(IsTextVisible("Boss"));

    game.Quit();
    LaunchIntoMenu();
    EXPECT_THAT(SeeAnnouncements(), IsEmpty());
    EXPECT_FALSE(Footer().Tab(MenuTab::Inventory).tab->IsLocked());
    EXPECT_EQ(Service<Prefs>().GetInt("is_boss_unlocked"), 1);
    EXPECT_EQ(SavedPlayer().items.size(), 3u);
}

TEST_F(Features, ArmorOpensTheInventoryAndALevelUpComesBeforeWhatItOpens) {
    LaunchIntoMenu();
    SavedPlayer().items.push_back(
        ShopItem::Create(Gui().availableArmors[0].uid, ItemType::Vest, ItemQuality::Common, 0));
    RootManager::talentManager->SetTalentLevel(2);
    RunSeconds(0.5);
    EXPECT_THAT(SeeAnnouncements(), ElementsAre("Level Up!", "Inventory", "Talents"));
}

TEST_F(Features, AnAnnouncementTakesOneTapAfterASecondEvenInAPause) {
    LaunchIntoMenu();
    FeatureManager& features = *RootManager::featureManager;
    features.AddFeatureUnlockAnimation({.unlockedFeatureTitle = "First"});
    features.AddFeatureUnlockAnimation({.unlockedFeatureTitle = "Second"});
    GameplayManager::PauseGame(true);

    RunSeconds(0.7);
    fingers.Tap({300, 600});
    RunSeconds(1);
    ASSERT_TRUE(IsTextVisible("First"));
    for (int i = 0; i < 3; ++i) fingers.Tap({300, 600});
    RunSeconds(0.6);
    EXPECT_THAT(SeeAnnouncements(), ElementsAre("Second"));
}

// The tap takes the light and the hint away at once; the texts fade as the icon flies, under sparkles that go on.
TEST_F(Features, ATapClearsTheLightAndHintAndFadesTheTextsWhileTheIconFlies) {
    LaunchIntoMenu();
    RootManager::featureManager->AddFeatureUnlockAnimation(
        {.unlockedFeatureTitle = "First", .unlockedFeatureDesc = "New"});
    RunSeconds(1.1);
    const FeatureDisplay& display = *Gui().node().FindInChildren<FeatureDisplay>();
    TapNode("AnnouncementCover");
    RunSeconds(0.25);

    EXPECT_FALSE(display.rotatingVfx->IsActive());
    EXPECT_FALSE(display.tapToContinue->node().IsActive());
    for (const Ref<Label>& label : {display.title, display.unlocked, display.desc}) {
        EXPECT_GT(label->Alpha(), 0) << label->Text();
        EXPECT_LT(label->Alpha(), 1) << label->Text();
    }
    EXPECT_TRUE(display.titleVfx->IsPlaying());
}

// Escape, a phone's back, takes an announcement away as a tap does, and no sooner than a tap could.
TEST_F(Features, EscapeTakesAnAnnouncementAwayOnceATapCould) {
    LaunchIntoMenu();
    FeatureManager& features = *RootManager::featureManager;
    features.AddFeatureUnlockAnimation({.unlockedFeatureTitle = "First"});
    features.AddFeatureUnlockAnimation({.unlockedFeatureTitle = "Second"});

    RunSeconds(0.7);
    fingers.PressBack();
    RunSeconds(1);
    ASSERT_TRUE(IsTextVisible("First"));
    fingers.PressBack();
    RunSeconds(0.6);
    EXPECT_THAT(SeeAnnouncements(), ElementsAre("Second"));
}

// The hint "Tap to continue" lies over the start button. A second tap there just after the icon has flown was meant for
// the news, not for the button that it has uncovered, and spends no energy; a moment later the button answers again.
TEST_F(Features, ATapJustAfterAnAnnouncementHasGoneLeavesTheStartButtonAlone) {
    LaunchIntoMenu();
    const int energy = Balance(CurrencyType::Energy);
    RootManager::featureManager->AddFeatureUnlockAnimation({.unlockedFeatureTitle = "First"});
    RunSeconds(1.1);
    const Rect hint = ScreenRectOf(*Gui().node().FindInChildren<FeatureDisplay>()->tapToContinue);
    const Rect start = ScreenRectOf(*Battle().startButton);
    const Rect both = hint.Intersection(start);
    ASSERT_FALSE(both.IsEmpty()) << "the hint no longer lies over the start button";
    const Vec2 spot = both.Center();

    fingers.Tap(spot);
    while (RootManager::featureManager->AnimationInProgress()) RunFrames(1);
    RunSeconds(0.1);
    fingers.Tap(spot);
    RunSeconds(0.5);
    EXPECT_EQ(Gameplay().gameState, GameState::MainMenu);
    EXPECT_EQ(Balance(CurrencyType::Energy), energy);

    fingers.Tap(spot);
    RunSeconds(0.5);
    EXPECT_EQ(Gameplay().gameState, GameState::InGame);
    EXPECT_EQ(Balance(CurrencyType::Energy), energy - 5);
}

TEST_F(Features, OnlyTheUnlockedFlagsOfAShortRecordAreReadAndAllOfItIsWritten) {
    Put("FeatureProgress", R"({"navigationTabs": [{}, {}, {"tab": 7}, {"unlockAt": 9, "unlocked": true}]})");
    LaunchIntoMenu();
    EXPECT_FALSE(Footer().Tab(MenuTab::Inventory).tab->IsLocked());
    EXPECT_TRUE(Footer().Tab(MenuTab::Talents).tab->IsLocked());

    const Json tabs = Json::parse(Saved<std::string>("FeatureProgress"))["navigationTabs"];
    ASSERT_EQ(tabs.size(), 5u);
    EXPECT_EQ(tabs[2]["startSelected"], true);
    EXPECT_EQ(tabs[3]["unlockAt"], 2);
    EXPECT_EQ(tabs[3]["unlocked"], true);
    EXPECT_EQ(tabs[4]["unlockType"], 2);
}

}  // namespace
