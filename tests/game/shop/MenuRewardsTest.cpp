#include "engine/audio/Audio.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/core/progress/QuestManager.h"
#include "game/core/progress/TalentManager.h"
#include "game/menus/BattleTab.h"
#include "game/menus/FooterController.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/shop/login/DailyLoginRewardController.h"
#include "game/shop/talents/TalentsTab.h"
#include "game/ui/InterfaceTest.h"

namespace {

constexpr double secondsPerDay = 86'400;

class MenuRewards : public InterfaceTest {
protected:
    void TapAndWait(std::string_view name, double seconds = 1) {
        TapNode(name);
        RunSeconds(seconds);
    }

    /// A player at that level who has bought the first talents of the tree, in their order.
    static PlayerData ClimbedTo(int level, int bought) {
        PlayerData record;
        record.talentLevel = level;
        for (int talent = 0; talent < bought; ++talent)
            record.unlockedTalents.push_back(TalentManager::GetTalent(talent, false));
        return record;
    }

    /// Launches on that progress and opens the talents tab, past the announcements that the launch makes.
    void OpenTalentsWith(const PlayerData& record, const std::function<void()>& beforeOpening = {}) {
        Put(PlayerPreferences::PLAYER_PROGRESS, ToJson(record));
        LaunchIntoMenu();
        if (beforeOpening) beforeOpening();
        while (game.RunUntil(4, [] { return TapPointOfButton("AnnouncementCover").has_value(); })) {
            TapAndWait("AnnouncementCover");
        }
        TapAndWait("TalentsTabButton", 2);
    }

    /// Taps the tree near its left edge, above or below the open details, wherever there is more room.
    void CloseTalentDetails() {
        const Rect panel = UiSurvey::Locate("DetailsPanel").value();
        // The footer has a ground of its own; the tree's is the tallest.
        const std::vector<Rect> grounds = UiSurvey::LocateAll("Ground");
        const Rect ground = *std::ranges::max_element(grounds, {}, [](const Rect& rect) { return rect.Size().y; });
        const bool isRoomAbove = panel.min.y - ground.min.y > ground.max.y - panel.max.y;
        const float y = isRoomAbove ? (ground.min.y + panel.min.y) / 2 : (panel.max.y + ground.max.y) / 2;
        fingers.Tap({ground.min.x + ground.Size().x * edgeShare, y});
        RunSeconds(1);
        ASSERT_FALSE(UiSurvey::Locate("DetailsPanel"));
    }

    static PlayerPreferences& Save() { return PlayerPreferences::Instance(); }

    /// Beside the column of small talents, where only scenery stands.
    static constexpr float edgeShare = 0.03f;
};

TEST_F(MenuRewards, SevenLoginsGiveSevenRewardsOnceEach) {
    LaunchIntoMenu();
    for (int day = 1; day <= 7; ++day) {
        // Missed days do not matter.
        game.clock.ShiftUtc(day * secondsPerDay);
        // A second popup, opened before the claim, must neither pay again nor trap the player.
        TapNode("DailyBonusButton");
        RunFrames(3);
        Gui().BattleTab_->DailyBonusButtonOnClick();
        RunSeconds(2.5);
        for (int popup = 0; popup < 2; ++popup) {
            TapAndWait("ClaimLoginButton", 3);
            if (TapPointOfButton("AnnouncementCover")) TapAndWait("AnnouncementCover", 3);
            TapAndWait("CloseButton", 0.1);
        }
        ASSERT_EQ(Save().GetLoginRewardsClaimingDay(), day);
    }
    EXPECT_FALSE(TapPointOfButton("DailyBonusButton"));

    Restart(secondsPerDay);
    RunSeconds(3);
    EXPECT_FALSE(TapPointOfButton("DailyBonusButton"));
    EXPECT_EQ(Balance(CurrencyType::Gold), 2500);
    EXPECT_EQ(Balance(CurrencyType::WeaponEssence), 50);
    const auto& items = Save().playerData.items;
    ASSERT_EQ(items.size(), 6u);
    int index = 1;
    using enum ArmorType;
    for (const ArmorType armor : {MediumBoots, MediumHelmet, MediumPants, MediumVest}) {
        EXPECT_EQ(items[index]->uid, Gui().GetArmorPresentableFrom(armor)->uid);
        EXPECT_EQ(items[index++]->quality, ItemQuality::Rare);
    }
    EXPECT_EQ(items[index]->uid, Gui().GetWeaponPresentableFrom(WeaponType::Awp)->uid);
}

TEST_F(MenuRewards, EachLoginDayChimesAsItEntersAndTheClaimChimesOnceAllAtTheChimesOwnPitch) {
    LaunchIntoMenu();
    game.clock.ShiftUtc(secondsPerDay);
    std::vector<float> pitches;
    Service<Audio>().onPlay.Subscribe([&](const Sound& sound, float) {
        if (sound.name == "Bonus") pitches.push_back(sound.pitch / Sounds().Find("Bonus")->pitch);
    });
    TapAndWait("DailyBonusButton", 2.5);
    TapAndWait("ClaimLoginButton", 3);

    EXPECT_THAT(pitches, testing::Each(testing::FloatEq(1)));
    EXPECT_EQ(pitches.size(), 8u);
}

// A login day is a day of the UTC year: the last of one year and the first of the next are two, while the same day a
// year on is taken for the one already claimed.
TEST_F(MenuRewards, ALoginDayIsADayOfTheUtcYear) {
    LaunchIntoMenu();
    // From noon on 1 January 2025.
    const struct {
        int daysOn;
        int claims;
    } days[]{{0, 1}, {364, 2}, {1, 3}, {365, 3}, {1, 4}};
    for (const auto& [daysOn, claims] : days) {
        SCOPED_TRACE(testing::Message() << daysOn << " days on");
        game.clock.ShiftUtc(daysOn * secondsPerDay);
        TapAndWait("DailyBonusButton", 2.5);
        if (TapPointOfButton("ClaimLoginButton")) TapAndWait("ClaimLoginButton", 3);
        EXPECT_TRUE(IsTextVisible("TODAY CLAIMED"));
        TapAndWait("CloseButton");
        EXPECT_EQ(Save().GetLoginRewardsClaimingDay(), claims);
    }
}

// The claim button comes in at the end of the entrance, and the close button once the day is claimed. Each grows over a
// step of the entrance and is fully seen after half of one.
TEST_F(MenuRewards, TheLoginButtonsFadeInOverHalfAStep) {
    LaunchIntoMenu();
    game.clock.ShiftUtc(secondsPerDay);
    TapNode("DailyBonusButton");
    RunFrames(1);
    const auto* popup = FindInScene<DailyLoginRewardController>();
    ASSERT_TRUE(popup);
    constexpr double halfStep = 0.2, frame = 1.0 / 60;
    const CanvasGroup& claim = popup->claimButton->node().Get<CanvasGroup>();
    ASSERT_TRUE(game.RunUntil(3, [&] { return claim.node().IsActive(); }));
    RunSeconds(halfStep - 2 * frame);
    EXPECT_LT(claim.Alpha(), 1);
    RunSeconds(3 * frame);
    EXPECT_FLOAT_EQ(claim.Alpha(), 1);

    RunSeconds(1);
    TapNode("ClaimLoginButton");
    const CanvasGroup& close = popup->closeButton->node().Get<CanvasGroup>();
    ASSERT_TRUE(close.node().IsActive());
    RunSeconds(halfStep + frame);
    EXPECT_FLOAT_EQ(close.Alpha(), 1);
}

TEST_F(MenuRewards, TheTwentiethClaimedMissionEarnsTheOverallReward) {
    LaunchIntoMenu();
    QuestManager& quests = *RootManager::questManager;
    quests.currentOverallRewardQuestCount = 19;
    for (GameQuest& quest : quests.questData->dailyQuests) quest.progress = 0;
    GameQuest& last = quests.questData->dailyQuests.back();
    last.progress = last.amount;
    TapAndWait("MissionsButton", 1.5);
    EXPECT_FALSE(TapPointOfButton("ClaimOverallButton"));

    // It is at the top now, where it can be reached without scrolling.
    TapAndWait("ClaimButton");
    EXPECT_EQ(Balance(last.rewardType), last.rewardAmount);
    EXPECT_TRUE(last.isRewardCollected);
    const int diamonds = Balance(CurrencyType::Premium);
    TapAndWait("ClaimOverallButton");
    EXPECT_TRUE(IsTextVisible("0 / 20"));

    Restart();
    EXPECT_EQ(Balance(CurrencyType::Premium), diamonds + 200);
    EXPECT_EQ(RootManager::questManager->currentOverallRewardQuestCount, 0);
    EXPECT_TRUE(RootManager::questManager->questData->dailyQuests.back().isRewardCollected);
}

TEST_F(MenuRewards, AClaimedRewardBurstsFromItsClaimButton) {
    LaunchIntoMenu();
    TapAndWait("MissionsButton", 1.5);
    const Vec2 button = TapPointOfNode("ClaimButton");
    const Node& overlay = Gui().overlayCanvas->node();
    const auto before = overlay.ChildCount();
    fingers.Tap(button);
    const std::vector<Ref<Node>> icons(overlay.Children().begin() + before, overlay.Children().end());
    ASSERT_EQ(icons.size(), 20u);

    Vec2 sum{0};
    for (const Ref<Node>& icon : icons) {
        const Vec2 pixel = canvasSpace::ToScreen(icon->Position());
        sum += Vec2(pixel.x, Service<Screen>().size.y - pixel.y);
    }
    // Within a few pixels of the middle of the button, as the scatter has barely begun.
    EXPECT_LT(glm::distance(sum / static_cast<float>(icons.size()), button), 12.0f);
}

TEST_F(MenuRewards, MissionsCountDownToMidnightAndMonday) {
    LaunchIntoMenu();
    // From Wednesday noon.
    for (const auto& [daysOn, left] : {std::pair(0, "4d 11h 59m"), {4, "0d 11h 59m"}, {1, "6d 11h 59m"}}) {
        game.clock.ShiftUtc(daysOn * secondsPerDay);
        TapAndWait("MissionsButton", 1.5);
        EXPECT_TRUE(IsTextVisible("11h 59m"));
        TapAndWait("WeeklyTab");
        EXPECT_TRUE(IsTextVisible(left));
        TapAndWait("CloseButton");
    }
}

TEST_F(MenuRewards, TalentsAreBoughtInOrderAsTheLevelAllows) {
    PlayerData record;
    record.talentLevel = 5;
    record.currencyGold = 1501;
    record.currencyPremium = 26;
    OpenTalentsWith(record);

    TapAndWait("Talent2");
    EXPECT_TRUE(IsTextVisible("Unlock previous talent"));
    TapAndWait("Talent6");
    EXPECT_TRUE(IsTextVisible("Reach level 6"));
    TapAndWait("Talent1");
    // Each purchase opens the next talent.
    for (int i = 0; i < 5; ++i) TapAndWait("BuyTalentButton");
    EXPECT_FALSE(TapPointOfButton("BuyTalentButton"));
    TapAndWait("Talent5");
    EXPECT_TRUE(IsTextVisible("Learned"));
    TapAndWait("Talent6");
    TapAndWait("Talent7");
    TapAndWait("SpecialTalent1");
    TapAndWait("BuyTalentButton");

    Restart();
    EXPECT_EQ(Balance(CurrencyType::Gold), 1);
    EXPECT_EQ(Balance(CurrencyType::Premium), 1);
    EXPECT_EQ(RootManager::talentManager->GetUnlockedTalentCount(false), 5);
    EXPECT_TRUE(RootManager::talentManager->isSkillAtStartUnlocked);

    // The special talent opens a run with a free skill, and the second small one adds to the hit points.
    RunSeconds(1);
    Gui().OnChapterStartButtonClick(true, true);
    EXPECT_TRUE(game.RunUntil(5, [] { return Gameplay().upgradeUi->isActive; }));
    EXPECT_FLOAT_EQ(HeroBar().maxHp, 100.25f);
}

TEST_F(MenuRewards, ATalentsDetailsAreSeenWholeBetweenTheTitleAndTheRaisedTab) {
    PlayerData record;
    record.talentLevel = 15;
    OpenTalentsWith(record);
    // The lowest row in sight opens beside the raised tab, the highest under the title; a taller screen shows more.
    for (const Vec2& size : {Vec2(600, 1200), Vec2(390, 844), Vec2(600, 1066)}) {
        Service<Screen>().size = size;
        RunSeconds(0.5f);
        // The survey measures in pixels.
        const float pixelsPerUnit = size.x / canvasSpace::width;
        const float rowHeight = UiSurvey::Locate("Talent1").value().Size().y;
        std::string highest;
        for (int row = 2; const std::optional<Rect> seen = UiSurvey::Locate(fmt::format("Talent{}", row)); ++row) {
            if (seen->Size().y > rowHeight / 3) highest = fmt::format("Talent{}", row);
        }
        for (const std::string& talent : {std::string("Talent1"), std::string("SpecialTalent1"), highest}) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", " << talent);
            TapAndWait(talent);
            const std::optional<Rect> panel = UiSurvey::Locate("DetailsPanel");
            const std::optional<Rect> raisedTab = UiSurvey::Locate("Plate");
            ASSERT_TRUE(panel && raisedTab);
            EXPECT_NEAR(panel->Size().y,
                        Gui().node().FindInChildren<TalentsTab>()->talentDetailsWindow->panel->Height() * pixelsPerUnit,
                        1);
            EXPECT_LT(panel->max.y, raisedTab->min.y);
            CloseTalentDetails();
        }
    }
}

TEST_F(MenuRewards, TheWayBackToThePlayersLevelLeavesEveryTalentsDetailsClear) {
    PlayerData record;
    record.talentLevel = 15;
    OpenTalentsWith(record);
    // Halfway up the tree, far from the player's level, the round button that leads back shows.
    Gui().node().FindInChildren<TalentsTab>()->scrollRect->SetVerticalPosition(0.5f);
    RunSeconds(1);
    const std::optional<Rect> wayBack = UiSurvey::Locate("FocusButton");
    ASSERT_TRUE(wayBack);

    int opened = 0;
    for (const bool isSpecial : {false, true}) {
        for (int row = 1; row <= TalentManager::GetTalentCount(isSpecial); ++row) {
            const std::string talent = fmt::format("{}{}", isSpecial ? "SpecialTalent" : "Talent", row);
            const std::optional<Rect> seen = UiSurvey::Locate(talent);
            if (!seen || seen->Size().y < seen->Size().x) continue;
            SCOPED_TRACE(talent);
            TapAndWait(talent);
            const std::optional<Rect> panel = UiSurvey::Locate("DetailsPanel");
            ASSERT_TRUE(panel);
            EXPECT_TRUE(panel->Intersection(*wayBack).IsEmpty());
            CloseTalentDetails();
            ++opened;
        }
    }
    // Five small rows at least, the lowest of them beside the button, and a special one.
    EXPECT_GE(opened, 6);
}

// A player who has climbed the tree and scrolls down to its foot sees the round button that leads back up; it must
// not stand on the numbers of the lowest rows.
TEST_F(MenuRewards, TheWayBackToThePlayersLevelHidesNoNumberOfTheTreesFoot) {
    OpenTalentsWith(ClimbedTo(15, 11));
    for (const Vec2& size : {Vec2(600, 1200), Vec2(390, 844), Vec2(600, 1066)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Service<Screen>().size = size;
        Gui().node().FindInChildren<TalentsTab>()->scrollRect->SetVerticalPosition(0);
        RunSeconds(1);
        const std::optional<Rect> wayBack = UiSurvey::Locate("FocusButton");
        ASSERT_TRUE(wayBack);
        int numbers = 0;
        for (const UiSurvey::SeenLabel& label : UiSurvey::Take().labels) {
            const bool isNumber =
                std::ranges::all_of(label.text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
            if (!isNumber || !label.node->FindInParents<TalentsTab>()) continue;
            ++numbers;
            EXPECT_TRUE(label.rect.Intersection(*wayBack).IsEmpty()) << label.text;
        }
        // The rows from the first up to the one beside the marker.
        EXPECT_GE(numbers, 5);
    }
}

// The round button points toward the next talent, also after a spin of the wheel has carried the tree from below it
// to above it at once, and hides when the tree is back near it.
TEST_F(MenuRewards, TheWayBackToThePlayersLevelPointsAtItFromEitherSide) {
    // Ten of fifty bought: the next talent stands at a fifth of the way up.
    OpenTalentsWith(ClimbedTo(15, 10));
    const TalentsTab& tab = *Gui().node().FindInChildren<TalentsTab>();
    const auto pointsUp = [&] { return (tab.bringToFocus->node().LocalRotation() * Vec3(0, -1, 0)).y > 0; };

    for (const auto& [position, isUp] : {std::pair(0.0f, true), {1.0f, false}, {0.0f, true}}) {
        SCOPED_TRACE(position);
        tab.scrollRect->SetVerticalPosition(position);
        RunSeconds(0.5);
        ASSERT_TRUE(tab.bringToFocus->node().IsActive());
        EXPECT_EQ(pointsUp(), isUp);
    }
    tab.scrollRect->SetVerticalPosition(0.25f);
    RunSeconds(0.5);
    EXPECT_FALSE(tab.bringToFocus->node().IsActive());
}

TEST_F(MenuRewards, ATalentsDetailsCloseOnceTheTreeHasCarriedTheTalentOutOfSight) {
    PlayerData record;
    record.talentLevel = 15;
    OpenTalentsWith(record);
    ScrollView& tree = *Gui().node().FindInChildren<TalentsTab>()->scrollRect;
    TapAndWait("Talent3");
    const float rowShare = tree.VerticalPosition();

    // A row's worth up the tree the talent is still in sight, and so are its details.
    tree.SetVerticalPosition(rowShare + 0.02f);
    RunSeconds(0.5);
    ASSERT_TRUE(UiSurvey::Locate("Talent3"));
    EXPECT_TRUE(UiSurvey::Locate("DetailsPanel"));

    tree.SetVerticalPosition(0.5f);
    RunSeconds(0.5);
    ASSERT_FALSE(UiSurvey::Locate("Talent3"));
    EXPECT_FALSE(UiSurvey::Locate("DetailsPanel"));
    // Back in sight, the talent does not bring them back by itself.
    tree.SetVerticalPosition(rowShare);
    RunSeconds(0.5);
    EXPECT_FALSE(UiSurvey::Locate("DetailsPanel"));
}

TEST_F(MenuRewards, ATalentWithoutAVisualIsShownBlank) {
    // Before the tab is first shown, when it builds its tree.
    PlayerData record;
    record.talentLevel = 5;
    TalentsTab* tab = nullptr;
    OpenTalentsWith(record, [&] {
        tab = Gui().node().FindInChildren<TalentsTab>(Search::IncludeInactive);
        std::erase_if(tab->talentVisuals,
                      [](const TalentVisual& visual) { return visual.Shows(TalentManager::GetTalent(0, false)); });
    });
    TapAndWait("Talent1");

    const TalentDetailsWindow& window = *tab->talentDetailsWindow;
    EXPECT_TRUE(window.node().IsActive());
    EXPECT_EQ(window.title->Text(), "");
    EXPECT_EQ(window.desc->Text(), "");
}

TEST(TalentVisual, FillsInTheNumbers) {
    using enum PlayerTalentType;
    const auto green = [](const std::string& text) { return "<color=green>" + text + "</color>"; };
    const TalentVisual one{.desc = "<stat1Here>"}, two{.desc = "<stat1Here> <stat2Here>"};
    EXPECT_EQ(one.FormatText({.talentType = Stat, .value = 0.0125f}), green("+1.25%"));
    EXPECT_EQ(one.FormatText({.talentType = SkillAtStart}), green("1"));
    EXPECT_EQ(one.FormatText({.talentType = ReRollSkill, .value = 3}), green("3"));
    EXPECT_EQ(one.FormatText({.talentType = ProjectileBonus, .value = 1}), green("+1"));
    EXPECT_EQ(two.FormatText({.talentType = BigCriticalBonus, .value = 0.25f}), green("+25%") + " " + green("+50%"));
    EXPECT_EQ(two.FormatText({.talentType = EvasionAndMovement, .value = 0.1f}), green("+10%") + " " + green("+10%"));
}

}  // namespace
