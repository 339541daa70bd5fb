#include "MenuTest.h"
#include "game/core/publishing/BestAdManager.h"

namespace {

class FooterBar : public MenuTest {
protected:
    static Node& View(MenuTab which) { return Footer().Tab(which).tabView->node(); }
    static float ViewX(MenuTab which) { return UiRect::Of(View(which)).AnchoredPosition().x; }
    static bool HasBadge(MenuTab which) { return Footer().Tab(which).tab->redBadge->IsActive(); }
};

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

}  // namespace
