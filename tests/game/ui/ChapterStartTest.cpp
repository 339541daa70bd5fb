/*
 * Follows a chapter from the start button to the end of the run: the energy it costs, the question
 * about a weak weapon, the first game's hint, and which controls each interface state shows. The
 * fixture sets how hard the chapter is relative to the hero's weapon and calls the start button's
 * handler directly. Both need a launched game.
 */
#include "InterfaceTest.h"
#include "engine/ui/controls/Joystick.h"
#include "game/ui/hud/JoystickFader.h"
#include "game/ui/hud/TopPanelController.h"

namespace {

class ChapterStart : public InterfaceTest {
protected:
    /// Above 1, the weapon counts as weak.
    static void SetChapterHardness(float timesTheLimit) {
        // This comes to the hero's damage per second divided by 30, times the argument. With 300
        // damage per second, 0.99 gives 9.9 and 1.01 gives 10.1, just either side of the limit of
        // 10.
        Waves().enemyChapterHpMultiplier = timesTheLimit * 2 * Hero().WeaponDps() / 60;
    }

    void TryToStart() {
        Gui().OnChapterStartButtonClick();
        RunSeconds(0.5);
    }
};

TEST_F(ChapterStart, CostsFiveEnergyAndChangesTheMenuForTheRunsControls) {
    LaunchIntoMenu();
    SetChapterHardness(0.99f);
    EXPECT_FALSE(TapPointOfButton("PauseButton"));
    EXPECT_FALSE(IsTextVisible("WAVE"));

    SetBalance(CurrencyType::Energy, 4);
    TryToStart();
    EXPECT_FALSE(Gameplay().IsInGame());
    EXPECT_EQ(Balance(CurrencyType::Energy), 4);

    // A fresh launch clears whatever the refused start left on the screen; the hardness then has
    // to be set again.
    game.Quit();
    LaunchIntoMenu();
    SetChapterHardness(0.99f);
    SetBalance(CurrencyType::Energy, 5);
    TryToStart();
    EXPECT_TRUE(Gameplay().IsInGame());
    EXPECT_EQ(Balance(CurrencyType::Energy), 0);
    EXPECT_TRUE(TapPointOfButton("PauseButton"));
    EXPECT_FALSE(TapPointOfButton("SettingsButton"));
    EXPECT_TRUE(GripPointOf(*Gui().joystick));
    EXPECT_TRUE(IsTextVisible("WAVE 1/10"));
    EXPECT_FALSE(IsTextVisible("Tap when ready!"));
}

TEST_F(ChapterStart, AWeakWeaponStartsOnlyWhenThePlayerInsists) {
    LaunchIntoMenu();
    SetChapterHardness(1.01f);
    const int energy = Balance(CurrencyType::Energy);

    // Three ways to decline: the answer, the close button and a tap at a fixed point of the
    // screen.
    const std::function<void()> waysOut[] = {[&] { Tap("OK"); }, [&] { TapNode("CloseButton"); },
                                             [&] { fingers.Tap({300, 1000}); }};
    for (const auto& leave : waysOut) {
        TryToStart();
        ASSERT_TRUE(IsTextVisible("Careful!"));
        leave();
        EXPECT_FALSE(IsTextVisible("Careful!"));
        EXPECT_FALSE(Gameplay().IsInGame());
    }

    TryToStart();
    Tap("Let's try");
    EXPECT_TRUE(Gameplay().IsInGame());
    // Charged once for four attempts, so the three declined ones cost nothing.
    EXPECT_EQ(Balance(CurrencyType::Energy), energy - 5);
}

TEST_F(ChapterStart, TheFirstGameIsFreeAndPointsAtAButtonThatStaysAwayDuringTheWave) {
    LaunchIntoRun();
    EXPECT_EQ(Balance(CurrencyType::Energy), 40);
    EXPECT_TRUE(IsTextVisible("Tap when ready!"));

    TapNode("StartWaveButton");
    EXPECT_TRUE(Gameplay().isWaveActive);
    // Asking for the hint and the button again during the wave must bring neither back.
    Gui().StartButtonTutorial(true);
    Gui().StartButton(true);
    RunSeconds(0.5);
    EXPECT_FALSE(IsTextVisible("START WAVE"));
    EXPECT_FALSE(IsTextVisible("Tap when ready!"));
}

TEST_F(ChapterStart, TheEndsOfARunTakeAwayWhatTheyShould) {
    LaunchIntoRun();
    const Node& topPanel = Gui().topPanelController->node();
    EXPECT_THROW(Gui().SetUIState(UIState::LevelMenu), std::out_of_range);

    // The states are entered in turn and build on each other: the revive offer keeps the top
    // panel, a failed level removes it but keeps the joystick, and the main menu removes that too.
    Gui().SetUIState(UIState::Revive);
    EXPECT_FALSE(Gui().startWaveButton->IsActive());
    EXPECT_TRUE(topPanel.IsActive());

    Gui().SetUIState(UIState::FailLevel);
    EXPECT_FALSE(topPanel.IsActive());
    EXPECT_TRUE(Gui().joyStickUi->IsActive());

    Gui().SetUIState(UIState::MainMenu);
    EXPECT_FALSE(Gui().joyStickUi->IsActive());
}

// Between waves the footer covers the joystick's corner: the keys walk without bringing its ring up behind the footer,
// and a finger on the ground still shows it where it presses.
TEST_F(ChapterStart, BehindTheFooterTheJoystickShowsOnlyUnderAFinger) {
    LaunchIntoRun();
    const CanvasGroup& picture = *Gui().joyStickUi->Get<JoystickFader>().picture;
    Waves().StartWave();
    RunSeconds(1);
    EXPECT_EQ(picture.Alpha(), 1);
    EndTheWaveAndTakeAnUpgrade();
    ASSERT_TRUE(game.RunUntil(5, [] { return Gui().IsFooterShown(); }));
    // The camera shows the next zone first.
    RunSeconds(6);
    EXPECT_EQ(picture.Alpha(), 0);

    game.Send(StickEvent{0, 1});
    RunSeconds(0.5);
    // Without this, a key press that never arrived would also leave the picture hidden and pass.
    ASSERT_TRUE(Gui().joystick->IsHeld());
    EXPECT_EQ(picture.Alpha(), 0);
    // The key is let go first, so that the next hold can come only from the finger.
    game.Send(StickEvent{0, 0});
    RunFrames(1);

    const Vec2 ground{450, 450};
    game.Send(PointerEvent{PointerEvent::Kind::Down, 1, ground.x, ground.y});
    game.Send(PointerEvent{PointerEvent::Kind::Move, 1, ground.x, ground.y - 40});
    RunSeconds(0.5);
    ASSERT_TRUE(Gui().joystick->IsHeldByFinger());
    EXPECT_EQ(picture.Alpha(), 1);
}

}  // namespace
