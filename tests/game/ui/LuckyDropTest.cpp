#include <ranges>

#include "engine/audio/Audio.h"
#include "engine/ui/UiSurvey.h"
#include "game/run/loot/SupplyDropController.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/shop/board/BonusCoinsPopUp.h"
#include "game/ui/InterfaceTest.h"
#include "game/ui/lucky/LuckyDropController.h"
#include "game/ui/lucky/UpgradeRewardPopUp.h"
#include "game/ui/results/ReviveController.h"

namespace {

class LuckyDrop : public InterfaceTest {
protected:
    void WalkIntoSupplyDrop() {
        LaunchIntoRun();
        crate = Gameplay().Spawn("SupplyDrop", {});
        crate->Get<SupplyDropController>().Fall(Hero().node().Position());
        ASSERT_TRUE(game.RunUntil(20, [] { return IsTextVisible("Spin!"); }));
        machine = Gui().node().FindInChildren<LuckyDropController>();
        RunSeconds(1);
    }

    /// Each winner must be given once, with the gold for that many, and be described at the level that it gave.
    void SpinAndCheck(bool skips) {
        UpgradeUIController& upgrades = *Gameplay().upgradeUi;
        const PerUpgrade before = upgrades.upgradeLevels;
        const int gold = Balance(CurrencyType::Gold);
        TapNode("SpinButton");
        RunSeconds(2.5);
        if (skips) TapNode("SkipSpin");
        ASSERT_TRUE(game.RunUntil(skips ? 0.1 : 6, [] { return TapPointOfButton("RewardsDoneButton").has_value(); }));
        TapNode("RewardsDoneButton");
        RunSeconds(8);

        const PerUpgrade after = std::exchange(upgrades.upgradeLevels, before);
        int winners = 0;
        for (const auto& tile : machine->rewardContainers) {
            if (!tile->winner) continue;
            ++winners;
            EXPECT_TRUE(IsTextVisible(upgrades.DescriptionFromType(tile->upgradeType)));
            ++upgrades.upgradeLevels[tile->upgradeType];
        }
        for (const UpgradeType type : EnumValues<UpgradeType>()) EXPECT_EQ(after[type], upgrades.upgradeLevels[type]);
        const std::map<int, int> goldByWinners{{1, 200}, {3, 500}, {5, 1500}};
        EXPECT_EQ(Balance(CurrencyType::Gold) - gold, goldByWinners.at(winners));
        TapNode("RewardsDoneButton");
        RunSeconds(2.5);
    }

    void ExpectPlayGoesOnAfter(std::string_view button) {
        EXPECT_EQ(Time::Scale(), 0);
        Tap(button);
        RunSeconds(1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(crate);
        EXPECT_FALSE(machine);
    }

    /// How far from the back each text is drawn now; one not seen fails the test.
    static auto DrawingOrder() {
        return [labels = UiSurvey::Take().labels](std::string_view text) {
            const auto found = std::ranges::find(labels, text, &UiSurvey::SeenLabel::text);
            EXPECT_NE(found, labels.end()) << text << " is not seen";
            return found - labels.begin();
        };
    }

    Ref<Node> crate;
    Ref<LuckyDropController> machine;
};

TEST_F(LuckyDrop, GivesTwoSpins) {
    WalkIntoSupplyDrop();
    SpinAndCheck(false);
    EXPECT_TRUE(IsTextVisible("Spin Again?"));
    SpinAndCheck(true);
    EXPECT_FALSE(IsTextVisible("No Thanks"));
    ExpectPlayGoesOnAfter("Done");
}

// The game is held all the while, so a sound that had to wait for game time before it could be heard again would be
// heard only once.
TEST_F(LuckyDrop, EveryStepOfASpinAndEveryPrizeIsHeard) {
    WalkIntoSupplyDrop();
    std::map<std::string, int> heard;
    Service<Audio>().onPlay.Subscribe([&](const Sound& sound, float) { ++heard[sound.name]; });
    SpinAndCheck(false);
    // A selector goes three times round the sixteen tiles, less at most fifteen, before it stops.
    EXPECT_GE(heard["BouncerHit"], 33);
    EXPECT_EQ(heard["CollectMoney"], 1);
    SpinAndCheck(true);
    EXPECT_EQ(heard["CollectMoney"], 2);
}

// The slow motion of a death ends in real time, and would let the fight and the revive offer go on under the machine.
TEST_F(LuckyDrop, WaitsForAFallenPlayerToStandUp) {
    LaunchIntoRun();
    const Vec3 spot = Hero().node().Position();
    crate = Gameplay().Spawn("SupplyDrop", {});
    crate->Get<SupplyDropController>().Fall(spot);
    RunSeconds(5.5);
    Gameplay().Lose(false, false);
    ASSERT_TRUE(game.RunUntil(5, [] { return Gui().guiActiveState == UIState::Revive; }));
    EXPECT_FALSE(FindInScene<LuckyDropController>());
    EXPECT_EQ(Time::Scale(), 1);

    // He takes the offer once it has shown itself; the screen gives the run's interface back.
    RunSeconds(3);
    FindInScene<ReviveController>()->ReviveButtonOnClick();
    Hero().node().SetPosition(spot + Vec3(6, 0, 0));
    RunSeconds(0.5);
    Hero().node().SetPosition(spot);
    EXPECT_TRUE(game.RunUntil(1, [] { return IsTextVisible("Spin!"); }));
}

TEST_F(LuckyDrop, StaysShutAsTheRunIsWon) {
    LaunchIntoRun();
    crate = Gameplay().Spawn("SupplyDrop", {});
    crate->Get<SupplyDropController>().Fall(Hero().node().Position());
    RunSeconds(5.5);
    Gameplay().Win();
    // The bonus-coins board comes first after a win.
    EXPECT_TRUE(game.RunUntil(5, [] { return FindInScene<BonusCoinsPopUp>() != nullptr; }));
    EXPECT_FALSE(FindInScene<LuckyDropController>());
}

// The machine stands on the main canvas, under the overlay: a banner of the run that is up as it opens stays in
// front of it. Leaving the run by the cheat page still takes it away.
TEST_F(LuckyDrop, OpensBehindTheBannersOfTheRun) {
    LaunchIntoRun();
    Gui().ShowWarning("BOSS INCOMING!");
    Gui().OpenLuckyDrop(Gameplay().Spawn("TutorialFinger", Vec3(0)));
    GameplayManager::PauseGame(true);
    RunSeconds(1);
    const auto depthOf = DrawingOrder();
    EXPECT_GT(depthOf("BOSS INCOMING!"), depthOf("Spin!")) << "the banner is behind the machine";

    Gui().ClosePopups();
    RunFrames(1);
    EXPECT_FALSE(FindInScene<LuckyDropController>());
}

// What a spin won is listed in front of the machine, and with it behind the banners of the run.
TEST_F(LuckyDrop, ListsTheWinnersInFrontOfTheMachineAndBehindTheBanners) {
    WalkIntoSupplyDrop();
    TapNode("SpinButton");
    RunSeconds(2.5);
    Gui().ShowWarning("BOSS INCOMING!");
    TapNode("SkipSpin");
    ASSERT_TRUE(game.RunUntil(0.1, [] { return TapPointOfButton("RewardsDoneButton").has_value(); }));
    const auto depthOf = DrawingOrder();
    EXPECT_GT(depthOf("Done"), depthOf("Lucky Drop")) << "the list is behind the machine";
    EXPECT_GT(depthOf("BOSS INCOMING!"), depthOf("Done")) << "the banner is behind the list";

    Gui().ClosePopups();
    RunFrames(1);
    EXPECT_FALSE(FindInScene<UpgradeRewardPopUp>());
}

TEST_F(LuckyDrop, CanBeLeftAfterOneSpin) {
    WalkIntoSupplyDrop();
    SpinAndCheck(true);
    ExpectPlayGoesOnAfter("No Thanks");
}

// A list of the upgrades won, opened without a machine to tell. Its rows open one by one, a quarter of a second apart,
// and it cannot be closed for its first one and a half seconds, also while the game is held.
TEST_F(LuckyDrop, TheListOfWinsOpensRowByRowAndStaysForItsFirstSecondAndAHalf) {
    WalkIntoSupplyDrop();
    const UpgradeUIController& upgrades = *Gameplay().upgradeUi;
    for (const int count : {5, 0}) {
        SCOPED_TRACE(count);
        std::vector<WonUpgrade> won;
        for (const SkillSetting& skill : upgrades.skillSettings | std::views::take(count))
            won.push_back({skill.skillType, upgrades.DescriptionFromType(skill.skillType)});
        const Ref<Node> popup = Gui().Open(machine->upgradeRewardsPopUpPrefab);
        UpgradeRewardPopUp& list = popup->Get<UpgradeRewardPopUp>();
        list.SetUp(won);
        double elapsed = 0;
        const auto runTo = [&](double seconds) { RunSeconds(seconds - std::exchange(elapsed, seconds)); };
        const auto rows = list.container->FindAllInChildren<UpgradeRewardDisplay>();
        ASSERT_EQ(std::ssize(rows), count);
        for (int k = 0; k < count; ++k) {
            runTo(0.45 + 0.25 * k);
            EXPECT_EQ(rows[k]->rect->SizeDelta().x, 0) << "row " << k << " before its time";
            if (k > 0) EXPECT_GT(rows[k - 1]->rect->SizeDelta().x, 0) << "row " << k - 1 << " after its time";
        }
        runTo(1.45);
        TapNode("RewardsDoneButton");
        RunFrames(1);
        ASSERT_TRUE(popup) << "closed before its time";
        runTo(1.6);
        if (count > 0) EXPECT_GT(rows.back()->rect->SizeDelta().x, 0) << "the last row after its time";
        TapNode("RewardsDoneButton");
        RunFrames(1);
        EXPECT_FALSE(popup);
        EXPECT_FALSE(IsTextVisible("Spin Again?")) << "the machine was told";
        EXPECT_EQ(Time::Scale(), 0);
    }
}

}  // namespace
