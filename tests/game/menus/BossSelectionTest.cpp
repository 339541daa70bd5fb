#include "MenuTest.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/menus/bosses/BossContainer.h"
#include "game/menus/bosses/BossPopUp.h"
#include "game/menus/bosses/BossSelectionController.h"
#include "game/run/BossLevelRecord.h"
#include "game/run/CameraManager.h"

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
};

TEST_F(BossSelectionTest, ALockedOrRestingBossCannotBeStarted) {
    Put("boss_start_time_2", std::string("yesterday"));
    BossSelectionController& list = OpenList();
    EXPECT_EQ(list.containers[1]->buttonText->Text(), "ENTER");
    EXPECT_FALSE(list.containers[1]->locked->IsActive());
    EXPECT_TRUE(list.containers[2]->locked->IsActive());
    EXPECT_EQ(list.containers[2]->lockedReq->Text(), "Unlock at Chapter 7");

    BossLevelRecord::NoteStart(1);
    game.clock.ShiftUtc(30);
    RunSeconds(1.1);
    EXPECT_EQ(list.containers[0]->buttonText->Text(), "ENTER in 1h 59m");
    list.StartBoss(1);
    list.StartBoss(3);
    EXPECT_FALSE(Levels().isBossLevel());
    EXPECT_FALSE(game.Get("boss_start_time_3"));

    game.clock.ShiftUtc(2 * 3600 - 30);
    RunSeconds(1.1);
    Press("EnterTank");
    EXPECT_EQ(Levels().bossLevel, 1);
}

TEST_F(BossSelectionTest, AWoundedBossIsIntroducedAndFoughtAsItWasLeft) {
    Put("boss_hp_2", 0.4f);
    const BossContainer& card = *OpenList().containers[1];
    EXPECT_EQ(card.hpText->Text(), "HP: 40%");
    EXPECT_FLOAT_EQ(card.hpBar->FillAmount(), 0.4f);

    TapNode("EnterDefenseSystem");
    RunSeconds(2.5);
    EXPECT_EQ(Gui().node().FindInChildren<BossPopUp>()->bossTitle->Text(), Gui().GetBossLevel(2).bossTitle);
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
    Hero().node().SetPosition(boss.node().Position());
    boss.HandleDeath();
    RunSeconds(3.9);

    EXPECT_GE(Balance(CurrencyType::Premium), diamondsBefore + 10);
    EXPECT_GE(SavedPlayer().items.size(), itemsBefore + 2);
    PlayerPreferences::Instance().SaveChapterProgress();
    EXPECT_EQ(game.Get(PlayerPreferences::CHAPTER_PROGRESS), chapterBefore);
}

TEST_F(BossSelectionTest, WithoutABossTheIntroductionLeavesTheCameraAlone) {
    LaunchIntoRun();
    Gui().BossUI("Nobody", "The Absent");
    EXPECT_EQ(Camera(), CameraState::Default);
    RunSeconds(3.5);
    EXPECT_TRUE(Gameplay().IsInGame());
}

}  // namespace
