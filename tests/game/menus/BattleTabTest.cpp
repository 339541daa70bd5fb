/*
 * Checks what the battle tab shows as the game goes from the menu into waves, breaks and boss
 * levels and back. The tests set up configuration and saved progress, move the game on by taps or
 * by raising its events directly, and then read the tab's buttons, words, colours and badges.
 * Where a saved value or the clock was changed behind the tab's back, they enter the menu again or
 * call its update before they look. The fixture's helpers walk the tab's node tree, so their
 * answers follow its order.
 */
#include <algorithm>
#include <functional>
#include <map>

#include "MenuTest.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/menus/battle/SubScreen.h"
#include "game/run/BossLevelRecord.h"
#include "game/run/loot/CoinMagnetController.h"
#include "game/ui/widgets/BubbleNotification.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Battling : public MenuTest {
protected:
    // The order is that of the search through the tree, and the tests compare it too, so moving a
    // button among its siblings can fail them.
    static std::vector<std::string> ShownButtons() {
        std::vector<std::string> names;
        for (const Ref<Button>& button : Battle().node().FindAllInChildren<Button>())
            names.push_back(button->node().name);
        return names;
    }

    static bool IsMagnetOn() { return Hero().coinMagnet->shouldAbsorbEverywhere; }

    /// The words on the tab's buttons, each with whether an opaque image of its button, drawn before it, takes in all
    /// of its letters. Words that lie on the world itself run into whatever text the world shows there.
    static std::map<std::string, bool> WordsOnPlates() {
        // Keyed by the text alone: when two buttons bear the same words, the one visited last
        // decides.
        std::map<std::string, bool> words;
        for (const Ref<Button>& button : Battle().node().FindAllInChildren<Button>()) {
            if (!button->IsLive()) continue;
            // Starts empty for each button and fills during the walk, so a label is measured only
            // against images of its own button that were drawn before it. An image drawn later
            // would lie over the letters, not under them.
            std::vector<Rect> plates;
            VisitDrawn(button->node(), [&](const Widget& widget) {
                if (const auto* image = dynamic_cast<const Image*>(&widget); image && image->Alpha() > opaque) {
                    plates.push_back(ScreenMapping::Of(widget.node()).ToScreen(widget.rect().LocalRect()));
                }
                const auto* label = dynamic_cast<const Label*>(&widget);
                if (!label || label->Text().empty()) return;
                // Letters and plates belong to different nodes, so both are brought to screen
                // coordinates before they are compared.
                const Rect letters = ScreenMapping::Of(label->node()).ToScreen(label->TextExtent());
                words[label->Text()] = std::ranges::any_of(plates, [&](const Rect& plate) {
                    // Two opposite corners inside the same rectangle mean that all of the letters
                    // are. Two plates that cover the word only together do not count.
                    return plate.Contains(letters.min) && plate.Contains(letters.max);
                });
            });
        }
        return words;
    }

private:
    static constexpr float opaque = 0.9f;

    /// In the order of drawing.
    static void VisitDrawn(const Node& node, const std::function<void(const Widget&)>& visit) {
        // An inactive node hides its whole branch, so the walk does not go down to its children.
        if (!node.IsActive()) return;
        for (Behaviour* behaviour : node.Behaviours()) {
            // A node's own widgets come before those of its children, which is what makes a
            // background count as drawn before the label that hangs from it.
            if (const Widget* widget = behaviour->IsLive() ? Widget::From(*behaviour) : nullptr) visit(*widget);
        }
        for (const Node* child : node.Children()) VisitDrawn(*child, visit);
    }
};

TEST_F(Battling, ItsButtonsFollowTheRunEvenWhenThatEndsUnderAnotherTab) {
    Configure(R"({"UltiConfig": {"enabled": true}})");
    LaunchIntoMenu();
    const std::vector<std::string> inMenu{"BattleButton", "MapButton",        "MissionsButton",
                                          "BossButton",   "DailyBonusButton", "UltimatesButton"};
    EXPECT_EQ(ShownButtons(), inMenu);
    EXPECT_FALSE(Battle().rightBar->IsActive());

    Press("BattleButton");
    EXPECT_THAT(ShownButtons(), IsEmpty());
    EXPECT_FALSE(IsTextVisible("Meadows"));
    Press("StartWaveButton");
    EXPECT_THAT(ShownButtons(), ElementsAre("UltimateButton"));
    // Ends the wave without a fight. The wait gives the buttons time to change over.
    Gameplay().OnWaveEndEvent.Raise();
    RunSeconds(0.6);
    EXPECT_THAT(ShownButtons(), ElementsAre("MissionsButton", "UltimatesButton"));

    Press("ShopTabButton");
    // The chapter ends while the shop is in front, so the battle tab has to take up the menu's
    // buttons without being the active tab.
    Levels().OnChapterEnd(false);
    EnterMenu();
    Press("BattleTabButton");
    EXPECT_EQ(ShownButtons(), inMenu);
}

TEST_F(Battling, TheWordsOfItsButtonsStandOnPlatesInTheMenuAndInTheRun) {
    Configure(R"({"UltiConfig": {"enabled": true}, "GameFlowConfig": {"isAutoLootActive": false},
                  "GameplayConfig": {"isPiggyBankActive": true}})");
    LaunchIntoMenu();
    const auto onPlate = [](const std::string& word) { return testing::Contains(testing::Pair(word, true)); };
    const auto words = WordsOnPlates();
    // Naming these words also keeps the next check meaningful, since Each passes on an empty map.
    for (const char* word : {"Boss", "Daily", "Ultimate", "Missions", "START"}) EXPECT_THAT(words, onPlate(word));
    EXPECT_THAT(words, testing::Each(testing::Pair(testing::_, true)));

    Press("BattleButton");
    // Both offers are marked as due before the interface is told to show them, so that their words
    // are among those measured.
    Waves().canShowAutoLoot = true;
    Gui().AutoLootRvButtonEnabled(true);
    Waves().canShowPiggyBank = true;
    Gui().UpdatePiggyBankStatus();
    Gameplay().OnWaveEndEvent.Raise();
    RunSeconds(0.6);
    const auto inRun = WordsOnPlates();
    for (const char* word : {"Auto-Loot", "Ultimate"}) EXPECT_THAT(inRun, onPlate(word));
    EXPECT_THAT(inRun, testing::Each(testing::Pair(testing::_, true)));
}

TEST_F(Battling, TheCostIsRedWithoutTheEnergyAndTheDimmerHoldsTheButtons) {
    LaunchIntoMenu();
    // A start takes 5 energy: with 4 the cost is red, with 5 it is white. The colour has to follow
    // the balance at once, as no frame runs in between.
    SetBalance(CurrencyType::Energy, 4);
    EXPECT_EQ(Battle().energyCost->GetColor(), Color(1, 0, 0));
    SetBalance(CurrencyType::Energy, 5);
    EXPECT_EQ(Battle().energyCost->GetColor(), colors::white);

    // Where a finger would press them, as the dimmer then covers them.
    const Vec2 boss = TapPointOfNode("BossButton");
    // Both points must be taken before the map opens, because a covered button has no tap point,
    // as the check further down shows.
    const Vec2 start = TapPointOfNode("BattleButton");
    TapNode("MapButton");
    fingers.Tap(boss);
    fingers.Tap(start);
    RunSeconds(0.6);
    EXPECT_FALSE(Gameplay().IsInGame());
    // A tap that got through to the locked boss button would have raised a bubble, so its absence
    // shows that the dimmer held that tap as well.
    EXPECT_FALSE(Gui().node().FindInChildren<BubbleNotification>()) << "the boss button's lock spoke meanwhile";
    EXPECT_FALSE(TapPointOfButton("BattleButton"));
    Battle().worldUi->closeButton->Click();
    RunSeconds(0.3);
    Press("BattleButton");
    EXPECT_TRUE(Gameplay().IsInGame());
}

TEST_F(Battling, TheBossButtonShowsTheWeakestBossAndOpensAtChapterThree) {
    LaunchIntoMenu();
    // Puts every boss out of reach but the first, whose record then has to be the one on the
    // button: 0.29 is shown as 29%.
    for (BossLevel& boss : Gui().bossLevels) boss.unlockChapter = 4;
    Gui().bossLevels.front().unlockChapter = 1;
    Gui().bossLevels.front().unlockTime = 2;
    BossLevelRecord::SetBossHpPercentage(2, 0.29f);
    EnterMenu();
    EXPECT_EQ(Battle().lastBossHp->Text(), "29%");
    EXPECT_FALSE(Battle().bossButtonNotification->IsActive());
    Press("BossButton");
    EXPECT_TRUE(IsTextVisible("Chapter 3"));
    EXPECT_FALSE(Battle().bossUi);

    ReachChapter(3);
    Put("boss_start_time_1", DateTime::UtcNow().ToStoredText());
    // The shifts add up. About 3700 seconds after the stored start the boss still rests and the
    // badge is off; after about 7400 it is on.
    for (const bool isRested : {false, true}) {
        game.clock.ShiftUtc(3700);
        EnterMenu();
        EXPECT_EQ(Battle().bossButtonNotification->IsActive(), isRested);
    }
    SeeAnnouncements();
    Press("BossButton");
    EXPECT_TRUE(Battle().bossUi);
}

TEST_F(Battling, TheDailyBonusCallsUntilClaimedAgainEachDayAndLeavesAfterTheSeventhDay) {
    LaunchIntoMenu();
    EXPECT_TRUE(Battle().dailyBonusButtonNotification->IsActive());

    PlayerPreferences& save = PlayerPreferences::Instance();
    save.SetLoginRewardLastDay(1);
    // Called by hand because the claim was written straight to the save.
    Battle().UpdateDailyBonusButton();
    EXPECT_FALSE(Battle().dailyBonusButtonNotification->IsActive());
    game.clock.ShiftUtc(TimeSpan::secondsPerDay);
    EnterMenu();
    EXPECT_TRUE(Battle().dailyBonusButtonNotification->IsActive());
    // With six days claimed the button stays for the seventh; with seven there is nothing left to
    // claim and it goes.
    for (const int claimed : {6, 7}) {
        save.SetLoginRewardClaimingDay(claimed);
        EnterMenu();
        EXPECT_EQ(Battle().dailyBonusButton->node().IsActiveSelf(), claimed == 6);
    }
}

TEST_F(Battling, TheUltimatesBadgeMeansThatALevelOrRankCanBePaid) {
    LaunchIntoMenu();
    // At rank 0 and level 9 the next level costs 600 gold, and diamonds do not help. At level 10
    // only a rank for 50 diamonds leads on, whatever the gold. Rank 1 then asks 1500 gold for the
    // next level. At rank 3 and level 100 no balance lights the badge.
    const struct {
        int rank, level, gold, diamonds;
        bool isShown;
    } cases[] = {{0, 9, 599, 999, false}, {0, 9, 600, 0, true},   {0, 10, 9999, 49, false},    {0, 10, 0, 50, true},
                 {1, 10, 1499, 0, false}, {1, 10, 1500, 0, true}, {3, 100, 99999, 9999, false}};
    for (const auto& c : cases) {
        PlayerPreferences::Instance().AddOrUpdateUltimateSkill({UltimateSkillsData::starter, c.rank, c.level});
        // Both balances are set in each case, or the 9999 gold of one would still be there to pay
        // in a later one. Index and case are tied by the number printed on failure.
        SetBalance(CurrencyType::Gold, c.gold);
        SetBalance(CurrencyType::Premium, c.diamonds);
        EXPECT_EQ(Battle().ultimatesButtonNotification->IsActiveSelf(), c.isShown) << &c - cases;
    }
}

TEST_F(Battling, AutoLootEndsWithItsCountdownOrWithItsButton) {
    Configure(R"({"GameFlowConfig": {"isAutoLootActive": false, "autoLootDuration": 0}})");
    LaunchIntoRun();
    EXPECT_THAT(ShownButtons(), IsEmpty());
    Waves().canShowAutoLoot = true;
    // The configured duration is 0, so the countdown expected below runs from these 5 seconds:
    // 00:03 after two, and over after 5.1.
    Waves().lastSetWaveLeftSecond = 5;
    Gui().AutoLootRvButtonEnabled(true);

    Battle().ActivateAutoLoot();
    RunSeconds(2);
    EXPECT_TRUE(IsTextVisible("00:03"));
    EXPECT_TRUE(IsMagnetOn());
    RunSeconds(3.1);
    EXPECT_TRUE(IsTextVisible("Auto-Loot"));
    EXPECT_FALSE(IsMagnetOn());

    Battle().ActivateAutoLoot();
    // Taking the button away in the middle of a countdown must stop the magnet at once. Shown
    // again, it makes the offer anew and does not resume the old count.
    Gui().AutoLootRvButtonEnabled(false);
    EXPECT_FALSE(IsMagnetOn());
    Gui().AutoLootRvButtonEnabled(true);
    RunFrames(1);
    EXPECT_TRUE(IsTextVisible("Auto-Loot"));
}

// A boss level has none of the run's side widgets, even once their offers are due and its fight is under way.
TEST_F(Battling, ABossLevelShowsNeitherThePiggyBankNorAutoLootNorTheUltimate) {
    Configure(R"({"UltiConfig": {"enabled": true}, "GameFlowConfig": {"isAutoLootActive": false},
                  "GameplayConfig": {"isPiggyBankActive": true}})");
    Put("is_boss_unlocked", 1);
    LaunchIntoMenu();
    ReachChapter(3);
    EnterMenu();
    SeeAnnouncements();
    Press("BossButton");
    TapNode("EnterTank");
    RunSeconds(4);
    // Without this, the empty list at the end would also pass if the boss level had never begun.
    ASSERT_TRUE(Levels().isBossLevel() && Gameplay().IsInGame());

    Waves().canShowAutoLoot = true;
    Waves().canShowPiggyBank = true;
    Gui().AutoLootRvButtonEnabled(true);
    Gui().UpdatePiggyBankStatus();
    // In an ordinary run the start of a wave brings the ultimate's button, so it is raised here to
    // show that a boss level leaves it out.
    Gameplay().OnWaveStartEvent.Raise();
    RunFrames(2);
    EXPECT_THAT(ShownButtons(), IsEmpty());
}

TEST_F(Battling, ThePiggyBankShowsOnceOfferedAndNeverMoreThanFull) {
    Configure(R"({"GameplayConfig": {"isPiggyBankActive": true, "piggyBankFullCoinAmount": 777}})");
    LaunchIntoRun();
    EXPECT_THAT(Reports("rewardedButtonShown"), IsEmpty());
    Waves().canShowPiggyBank = true;
    Gui().UpdatePiggyBankStatus();
    RunFrames(2);
    Press("PiggyBankButton");
    EXPECT_TRUE(IsTextVisible("Not Full!"));
    // One report for the one showing, although the status was updated and frames have run since.
    EXPECT_EQ(Reports("rewardedButtonShown").size(), 1u);

    // 900 collected is more than the bank holds, so the text stops at the configured 777.
    Gameplay().numResourcesCollectedForPiggyBank = 900;
    Gui().UpdatePiggyBankStatus();
    EXPECT_TRUE(IsTextVisible("777"));

    // Full at the next tap: the popup that opens holds the game, and the answer to the last tap goes.
    Press("PiggyBankButton");
    RunFrames(2);
    EXPECT_TRUE(Gameplay().isGamePaused);
    EXPECT_FALSE(IsTextVisible("Not Full!"));
}

}  // namespace
