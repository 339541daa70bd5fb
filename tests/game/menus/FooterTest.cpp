#include "MenuTest.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/ui/results/LevelCompleteController.h"

namespace {

class FooterBar : public MenuTest {
protected:
    static Node& View(MenuTab which) { return Footer().Tab(which).tabView->node(); }
    static float ViewX(MenuTab which) { return UiRect::Of(View(which)).AnchoredPosition().x; }
    static bool HasBadge(MenuTab which) { return Footer().Tab(which).tab->redBadge->IsActive(); }

    /// After the first wave and its upgrade, with the footer up.
    void ReachBetweenWaves() {
        LaunchIntoRun();
        Waves().StartWave();
        RunSeconds(1);
        EndTheWaveAndTakeAnUpgrade();
        ASSERT_TRUE(game.RunUntil(5, [] { return Gui().IsFooterShown(); }));
        RunSeconds(1);
    }
    static void ExpectOnTheBattleTab(MenuTab left) {
        EXPECT_EQ(Footer().ActiveTab(), MenuTab::Battle);
        EXPECT_FALSE(View(left).IsActive());
        EXPECT_TRUE(View(MenuTab::Battle).IsActive());
        EXPECT_EQ(ViewX(MenuTab::Battle), 0);
    }
    /// Its reveal done, over the battle tab; then on to the menu, which shows the battle tab with its start once the
    /// news is told.
    void ExpectTheResultAndTheMenuOnTheBattleTab(MenuTab left) {
        ASSERT_TRUE(game.RunUntil(10, [] { return bool(Gui().node().FindInChildren<LevelCompleteController>()); }));
        RunSeconds(7);
        ExpectOnTheBattleTab(left);
        Press("ContinueButton");
        ExpectOnTheBattleTab(left);
        RunSeconds(1);
        EXPECT_EQ(Gameplay().gameState, GameState::MainMenu);
        SeeAnnouncements();
        EXPECT_TRUE(TapPointOfButton("BattleButton"));
    }
};

// Between waves the footer is up, so a run can end while another tab is shown.
TEST_F(FooterBar, GivingUpFromAnotherTabEndsOnTheBattleTab) {
    ReachBetweenWaves();
    Press("WeaponsTabButton");
    ASSERT_EQ(Footer().ActiveTab(), MenuTab::Weapons);
    Press("PauseButton");
    Press("ExitButton");
    Press("ConfirmButton");
    ExpectTheResultAndTheMenuOnTheBattleTab(MenuTab::Weapons);
}

// Play wins only in a wave, with the footer away, but the debugger's win comes between waves, also during a slide.
TEST_F(FooterBar, AWinWhileAnotherTabSlidesInEndsOnTheBattleTab) {
    Configure(R"({"GameplayConfig": {"isPlinkoActive": false}})");
    ReachBetweenWaves();
    TapNode("ShopTabButton");
    RunFrames(3);
    Gameplay().Win();
    ExpectTheResultAndTheMenuOnTheBattleTab(MenuTab::Shop);
}

TEST_F(FooterBar, ViewsSlideInFromTheirOwnSideAndTapsWaitForThem) {
    LaunchIntoMenu();
    TapNode("WeaponsTabButton");
    RunFrames(3);
    EXPECT_LT(ViewX(MenuTab::Weapons), 0);
    EXPECT_GT(ViewX(MenuTab::Battle), 0);
    Press("ShopTabButton");
    EXPECT_EQ(Footer().ActiveTab(), MenuTab::Weapons);
    EXPECT_EQ(ViewX(MenuTab::Weapons), 0);
    EXPECT_FALSE(View(MenuTab::Battle).IsActive());

    TapNode("BattleTabButton");
    RunFrames(3);
    EXPECT_LT(ViewX(MenuTab::Weapons), 0);
    EXPECT_GT(ViewX(MenuTab::Battle), 0);
    RunSeconds(0.3);
    Press("GoldCounter");
    EXPECT_EQ(Footer().ActiveTab(), MenuTab::Shop);
}

TEST_F(FooterBar, ALockedTabOnlySaysWhatOpensItButTheActiveOneClosesASubScreen) {
    LaunchIntoMenu();
    Press("MapButton");
    Press("InventoryTabButton");
    EXPECT_TRUE(IsTextVisible("Chapter 2"));
    RunSeconds(1);
    Press("TalentsTabButton");
    EXPECT_TRUE(IsTextVisible("Player Level 2"));
    EXPECT_EQ(Footer().ActiveTab(), MenuTab::Battle);
    EXPECT_TRUE(Battle().worldUi);

    Press("BattleTabButton");
    EXPECT_FALSE(Battle().worldUi);
}

TEST_F(FooterBar, ARunThatStartsDuringASlideIsNotPlayedBehindAnotherTab) {
    LaunchIntoMenu();
    TapNode("ShopTabButton");
    Gui().OnChapterStartButtonClick(true, true);
    RunSeconds(0.3);
    Footer().RedirectToShop();
    RunSeconds(1);
    EXPECT_FALSE(View(MenuTab::Shop).IsActive());
    EXPECT_TRUE(View(MenuTab::Battle).IsActive());
    EXPECT_EQ(ViewX(MenuTab::Battle), 0);
    EXPECT_TRUE(TapPointOfButton("StartWaveButton"));
    EXPECT_FALSE(TapPointOfButton("ShopTabButton"));
}

TEST_F(FooterBar, BadgesFollowTheGiftsAndTalentsButNotOnALockedTab) {
    LaunchIntoMenu();
    EXPECT_TRUE(HasBadge(MenuTab::Shop));

    for (const DailyRvType gift : {DailyRvType::Chest, DailyRvType::Gold, DailyRvType::PremiumCurrency}) {
        while (RootManager::adManager->GetDailyRvLeftAmount(gift) > 0) RootManager::adManager->DailyRvUsed(gift);
    }
    SavedPlayer().talentLevel = 5;
    SetBalance(CurrencyType::Gold, 100'000);
    EXPECT_FALSE(HasBadge(MenuTab::Shop));
    EXPECT_FALSE(HasBadge(MenuTab::Talents));

    EnterMenu();
    Gui().UpdateFooterBadges();
    EXPECT_TRUE(HasBadge(MenuTab::Talents));
}

// The first armour piece opens the inventory tab when the menu comes back after a run, and the tab says at once that
// there is a piece to put on.
TEST_F(FooterBar, ATabThatOpensShowsItsBadgeAtOnce) {
    LaunchIntoMenu();
    const NavigationTabButton& inventory = *Footer().Tab(MenuTab::Inventory).tab;
    ASSERT_TRUE(inventory.IsLocked());
    PlayerPreferences::Instance().AddNewItem(ShopItem::Create(200, ItemType::Vest, ItemQuality::Common, 0));
    Gui().UpdateFooterBadges();
    ASSERT_FALSE(inventory.upgradeArrow->IsActive());

    Gui().OnChapterStartButtonClick(true, true);
    RunSeconds(1);
    Press("PauseButton");
    Press("ExitButton");
    Press("ConfirmButton");
    ASSERT_TRUE(game.RunUntil(10, [] { return bool(Gui().node().FindInChildren<LevelCompleteController>()); }));
    RunSeconds(7);
    Press("ContinueButton");
    RunSeconds(1);
    EXPECT_THAT(SeeAnnouncements(), testing::Contains("Inventory"));
    EXPECT_FALSE(inventory.IsLocked());
    EXPECT_TRUE(inventory.upgradeArrow->IsActive());
}

}  // namespace
