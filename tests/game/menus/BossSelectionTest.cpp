/*
 * Plays boss levels through the running game and checks the list of bosses, the cooldown after a
 * start, the hit points that a wounded boss keeps and the chest that a result gives. The fixture's
 * helpers form a cycle: OpenList launches the game and opens the list, FightBoss goes from a card
 * to the finished result, and LeaveResult returns to the list for another fight. Saved values and
 * configuration are put in place before OpenList, because it launches the game. RunSeconds lets
 * the game play on, while ShiftUtc jumps the date that cooldowns are measured by.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "MenuTest.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/core/TolmoExtensions.h"
#include "game/menus/bosses/BossContainer.h"
#include "game/menus/bosses/BossPopUp.h"
#include "game/menus/bosses/BossSelectionController.h"
#include "game/run/BossLevelRecord.h"
#include "game/run/CameraManager.h"
#include "game/shop/chest/ChestPanelController.h"
#include "game/ui/results/LevelCompleteController.h"

namespace {

class BossSelectionTest : public MenuTest {
protected:
    /// As a player of the fifth chapter, who has two of the three bosses.
    BossSelectionController& OpenList() {
        Put("is_boss_unlocked", 1);
        LaunchIntoMenu();
        ReachChapter(5);
        EnterMenu();
        RunSeconds(0.5);
        SeeAnnouncements();
        Press("BossButton");
        return *Gui().node().FindInChildren<BossSelectionController>();
    }

    static CameraState Camera() { return RootManager::cameraManager->currentCameraState; }

    /// Enters the boss of that card, lets its fight end in a win or, with the boss at `bossShare` of its hit points,
    /// in a loss, and returns the result once it has shown everything.
    LevelCompleteController& FightBoss(std::string_view card, bool wins, float bossShare = 1) {
        TapNode(card);
        // The introduction lasts more than 2.5 and at most 3.6 seconds, so after four the fight is
        // on and the boss is among the enemies.
        RunSeconds(4);
        CharActor& boss = *Gameplay().enemies.at(0);
        if (wins) {
            boss.HandleDeath();
        } else {
            HPBarController& bar = *boss.hpBarController;
            // Set before the hero falls, because the loss records the share that the boss has left
            // at that moment: 0.25 here is read back as 0.25 from BossLevelRecord.
            bar.currentHp = bar.maxHp * bossShare;
            Hero().actor->GetHit(1e6f);
        }
        const auto result = [] { return Gui().node().FindInChildren<LevelCompleteController>(); };
        // Throws because a fatal gtest assertion needs a function that returns void, and this one
        // returns a reference.
        if (!game.RunUntil(10, result)) throw std::runtime_error("The result did not open");
        RunSeconds(7);
        return *result();
    }

    /// Back to the list of bosses, past the chest.
    void LeaveResult(LevelCompleteController& result) {
        result.ContinueButtonOnClick();
        RunSeconds(1);
        // The chest is removed rather than opened, so that it does not lie over the menu when the
        // boss button is pressed.
        if (auto* chest = Gui().node().FindInChildren<ChestPanelController>()) Destroy(chest->node());
        RunSeconds(0.5);
        SeeAnnouncements();
        Press("BossButton");
    }
};

TEST_F(BossSelectionTest, ALockedOrRestingBossCannotBeStarted) {
    // A saved start that is no date must not lock the boss: its card still offers to enter.
    Put("boss_start_time_2", std::string("yesterday"));
    BossSelectionController& list = OpenList();
    // Containers count from 0 and bosses from 1, so containers[1] is the card of boss 2.
    EXPECT_EQ(list.containers[1]->buttonText->Text(), "ENTER");
    EXPECT_FALSE(list.containers[1]->locked->IsActive());
    EXPECT_TRUE(list.containers[2]->locked->IsActive());
    EXPECT_EQ(list.containers[2]->lockedReq->Text(), "Unlock at Chapter 7");

    BossLevelRecord::NoteStart(1);
    game.clock.ShiftUtc(30);
    RunSeconds(1.1);
    // Of the two hours, 7200 seconds, some 7170 are left after the jump. That is 1h 59m and a
    // half, and the started minute is dropped.
    EXPECT_EQ(list.containers[0]->buttonText->Text(), "ENTER in 1h 59m");
    // Called directly, past the buttons, so that StartBoss itself has to refuse: boss 1 is resting
    // and boss 3 is locked. Neither call may enter a boss level or note a start.
    list.StartBoss(1);
    list.StartBoss(3);
    EXPECT_FALSE(Levels().isBossLevel());
    EXPECT_FALSE(game.Get("boss_start_time_3"));

    // With the 30 seconds from before, this completes the two hours.
    game.clock.ShiftUtc(2 * 3600 - 30);
    RunSeconds(1.1);
    Press("EnterTank");
    EXPECT_EQ(Levels().bossLevel, 1);
}

// A date put back after a start must not make the wait longer than the cooldown: it runs once, from then.
TEST_F(BossSelectionTest, ADatePutBackKeepsTheWaitToOneCooldown) {
    const BossContainer& card = *OpenList().containers[0];
    // The unlock time is in hours, the cooldown in seconds.
    const int cooldown = Gui().GetBossLevel(1).unlockTime * 3600;
    BossLevelRecord::NoteStart(1);
    // The noted start now lies a day ahead. Counted plainly from it, the wait would be 24 hours
    // plus the cooldown.
    game.clock.ShiftUtc(-24 * 3600);
    RunSeconds(1.1);
    const auto left = BossLevelRecord::GetCooldownSeconds(Gui().GetBossLevel(1));
    ASSERT_TRUE(left);
    EXPECT_GT(*left, cooldown - 5);
    EXPECT_LE(*left, cooldown);
    // Just begun: its whole length, or a minute short of it.
    EXPECT_THAT(card.buttonText->Text(), testing::AnyOf("ENTER in " + TolmoExtensions::FormatTime(cooldown),
                                                        "ENTER in " + TolmoExtensions::FormatTime(cooldown - 60)));

    // Capping the displayed wait would not be enough to pass here: after two hours the noted start
    // would still be 22 hours ahead. The wait has to have begun anew at the earlier date.
    game.clock.ShiftUtc(cooldown);
    RunSeconds(1.1);
    EXPECT_EQ(card.buttonText->Text(), "ENTER");
}

TEST_F(BossSelectionTest, AWoundedBossIsIntroducedAndFoughtAsItWasLeft) {
    Put("boss_hp_2", 0.4f);
    const BossContainer& card = *OpenList().containers[1];
    EXPECT_EQ(card.hpText->Text(), "HP: 40%");
    EXPECT_FLOAT_EQ(card.hpBar->FillAmount(), 0.4f);

    TapNode("EnterDefenseSystem");
    RunSeconds(2.5);
    EXPECT_EQ(Gui().node().FindInChildren<BossPopUp>()->bossTitle->Text(), Gui().GetBossLevel(2).bossTitle);
    // During the introduction the state is still that of the menu and the boss clock stands at its
    // full 65 seconds. The fight begins within the next 1.1 seconds.
    EXPECT_EQ(Gameplay().gameState, GameState::MainMenu);
    EXPECT_FALSE(Gui().mainCanvas->IsEnabled());
    EXPECT_EQ(Camera(), CameraState::Boss);
    EXPECT_EQ(Gameplay().bossTimeLeft, 65);

    RunSeconds(1.1);
    EXPECT_TRUE(Gameplay().IsInGame());
    EXPECT_EQ(Camera(), CameraState::Default);
    EXPECT_NEAR(Gameplay().enemies.at(0)->hpBarController->UniformHp(), 0.4f, 0.01f);
}

TEST_F(BossSelectionTest, WhatABossDropsGoesToThePlayerAndNotIntoTheChapterInPlay) {
    OpenList();
    const auto chapterBefore = game.Get(PlayerPreferences::CHAPTER_PROGRESS);
    const std::size_t itemsBefore = SavedPlayer().items.size();
    const int diamondsBefore = Balance(CurrencyType::Premium);
    TapNode("EnterTank");
    RunSeconds(4);
    CharActor& boss = *Gameplay().enemies.at(0);
    // Puts the hero where the boss dies, within reach of what it drops.
    Hero().node().SetPosition(boss.node().Position());
    boss.HandleDeath();
    RunSeconds(3.9);

    EXPECT_GE(Balance(CurrencyType::Premium), diamondsBefore + 10);
    EXPECT_GE(SavedPlayer().items.size(), itemsBefore + 2);
    // Saving explicitly in the middle of a boss level must leave the stored chapter as it was.
    PlayerPreferences::Instance().SaveChapterProgress();
    EXPECT_EQ(game.Get(PlayerPreferences::CHAPTER_PROGRESS), chapterBefore);
}

TEST_F(BossSelectionTest, TheResultOfABossLevelKeepsWhatIsLeftOfTheBossAndGivesTheChestOfItsOutcome) {
    // Without revive and ball board nothing stands between the end of the fight and its result.
    Configure(R"({"GameplayConfig": {"isReviveActive": false, "isPlinkoActive": false}})");
    OpenList();

    // A pointer, since a later fight has its own result and a reference could not be moved on to
    // it.
    LevelCompleteController* result = &FightBoss("EnterDefenseSystem", false, 0.25f);
    EXPECT_EQ(result->chestReward, ChestRewardQuality::Rare);
    EXPECT_FLOAT_EQ(BossLevelRecord::GetBossHpPercentage(2), 0.25f);
    EXPECT_TRUE(IsTextVisible("Game Over"));
    EXPECT_FALSE(result->stageNumberText->node().IsActive()) << "a boss level shows no stage";
    EXPECT_FLOAT_EQ(result->centerContainer->SizeDelta().y, 155);
    LeaveResult(*result);

    result = &FightBoss("EnterTank", true);
    EXPECT_EQ(result->chestReward, ChestRewardQuality::Epic);
    EXPECT_TRUE(IsTextVisible("Boss Defeated!"));
    // A win puts the stored share back to full, so the boss is whole the next time.
    EXPECT_FLOAT_EQ(BossLevelRecord::GetBossHpPercentage(1), 1);
    LeaveResult(*result);

    // Boss 2 was started in the first fight and is resting; a day later it can be entered again.
    game.clock.ShiftUtc(24 * 3600);
    RunSeconds(1.1);
    result = &FightBoss("EnterDefenseSystem", true);
    EXPECT_EQ(result->chestReward, ChestRewardQuality::Legendary);
}

TEST_F(BossSelectionTest, ABossLevelsChestIsOfferedAtTheLaunchAfterAGameClosedOnItsResult) {
    Configure(R"({"GameplayConfig": {"isReviveActive": false, "isPlinkoActive": false}})");
    OpenList();
    FightBoss("EnterDefenseSystem", false);
    // The result is never continued from, so its chest has not been handed over when the game
    // closes.
    Restart();
    const auto panel = [] { return Gui().node().FindInChildren<ChestPanelController>(); };
    ASSERT_TRUE(game.RunUntil(1, panel));
    EXPECT_EQ(panel()->chestQuality, ChestRewardQuality::Rare);
    EXPECT_FALSE(panel()->isShopChest);
}

// Time up with the boss alive ends the level with no revive to offer; a kill in its last moments still wins while
// the clock runs on past zero.
TEST_F(BossSelectionTest, TheBossTimeRunsOutOnlyOnALivingBossAndOffersNoRevive) {
    // Revive is not switched off here, as the test is about it not being offered.
    Configure(R"({"GameplayConfig": {"isPlinkoActive": false}})");
    OpenList();
    bool offeredRevive = false;
    bool lost = false;
    const auto endsIn = [&](UIState end) {
        // The returned closure outlives the parameter, so it copies `end`; the two flags belong to
        // the test and are shared by reference. They gather with |= on each poll, so a state that
        // passes before the end is still noticed.
        return [&, end] {
            offeredRevive |= Gui().guiActiveState == UIState::Revive;
            lost |= Gameplay().gameState == GameState::DeadStage;
            return Gui().guiActiveState == end;
        };
    };

    TapNode("EnterDefenseSystem");
    RunSeconds(4);
    ASSERT_TRUE(Gameplay().IsInGame());
    Gameplay().bossTimeLeft = 0.5f;
    ASSERT_TRUE(game.RunUntil(10, endsIn(UIState::FailLevel)));
    EXPECT_FALSE(offeredRevive);
    RunSeconds(7);
    LeaveResult(*Gui().node().FindInChildren<LevelCompleteController>());

    // The first fight was a loss and may have set the flag. The second must start without it.
    lost = false;
    TapNode("EnterTank");
    RunSeconds(4);
    ASSERT_TRUE(Gameplay().IsInGame());
    Gameplay().bossTimeLeft = 0.05f;
    Gameplay().enemies.at(0)->HandleDeath();
    ASSERT_TRUE(game.RunUntil(10, endsIn(UIState::SuccessLevel)));
    EXPECT_LE(Gameplay().bossTimeLeft, 0) << "the clock ran out before the win";
    EXPECT_FALSE(lost);
    EXPECT_FLOAT_EQ(BossLevelRecord::GetBossHpPercentage(1), 1);
}

TEST_F(BossSelectionTest, WithoutABossTheIntroductionLeavesTheCameraAlone) {
    LaunchIntoRun();
    // Asks for the introduction in an ordinary run, where there is no boss for the camera to turn
    // to.
    Gui().BossUI("Nobody", "The Absent");
    EXPECT_EQ(Camera(), CameraState::Default);
    RunSeconds(3.5);
    EXPECT_TRUE(Gameplay().IsInGame());
}

}  // namespace
