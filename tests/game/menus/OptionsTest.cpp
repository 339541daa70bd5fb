#include <algorithm>

#include "MenuTest.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSurvey.h"

namespace {

class OptionsPopup : public MenuTest {
protected:
    /// From 0, the slider's left end, to 1.
    void SlideQualityTo(float share) {
        const Rect slider = UiSurvey::Locate("QualitySlider").value();
        fingers.Tap({slider.min.x + 5 + share * (slider.Size().x - 10), slider.Center().y});
    }

    void PressEscape() {
        fingers.PressBack();
        RunSeconds(0.6);
    }
};

TEST_F(OptionsPopup, WorksInAPauseAndSavesWhenItCloses) {
    LaunchIntoRun();
    const auto before = Saved<std::string>("Game_Options");
    Press("PauseButton");
    EXPECT_TRUE(IsTextVisible("Game Paused"));
    for (const char* name : {"MusicSwitch", "HapticsSwitch", "AmmoDisplaySwitch", "SfxSwitch", "SfxSwitch"})
        TapNode(name);
    SlideQualityTo(1);
    EXPECT_TRUE(IsTextVisible("High"));
    EXPECT_TRUE(Gui().IsMusicMuted());
    EXPECT_EQ(Saved<std::string>("Game_Options"), before);

    Press("DoneButton");
    EXPECT_FALSE(GameplayManager::isGamePaused());
    EXPECT_FALSE(IsTextVisible("Options"));
    const std::string chosen = R"({"musicOn":false,"sfxOn":true,"hapticsOn":true,"inGameAttackRangeEnabled":true,)"
                               R"("inGameAmmoDisplayEnabled":false,"quality":2})";
    EXPECT_EQ(Saved<std::string>("Game_Options"), chosen);

    game.Quit();
    LaunchIntoMenu();
    Press("SettingsButton");
    EXPECT_TRUE(IsTextVisible("High"));
    TapNode("MusicSwitch");
    EXPECT_FALSE(Gui().IsMusicMuted());
}

// Escape is the back button of a phone: it presses what a finger could, the pause button or the pause's Done, and
// the frontmost first: the question before giving up closes, neither answered nor taking the pause with it.
TEST_F(OptionsPopup, EscapePausesAFightAndGoesOnWithItOneLayerAtATime) {
    LaunchIntoRun();
    PressEscape();
    EXPECT_TRUE(GameplayManager::isGamePaused());
    EXPECT_TRUE(IsTextVisible("Game Paused"));

    Press("ExitButton");
    PressEscape();
    EXPECT_FALSE(IsTextVisible("Are you certain"));
    EXPECT_TRUE(IsTextVisible("Game Paused"));
    EXPECT_TRUE(Gameplay().IsInGame());
    PressEscape();
    EXPECT_FALSE(GameplayManager::isGamePaused());
    EXPECT_FALSE(IsTextVisible("Options"));
    EXPECT_TRUE(Gameplay().IsInGame());
}

TEST_F(OptionsPopup, InTheMenuEscapeClosesTheOptionsAndOpensNothing) {
    LaunchIntoMenu();
    PressEscape();
    EXPECT_FALSE(IsTextVisible("Options"));
    Press("SettingsButton");
    PressEscape();
    EXPECT_FALSE(IsTextVisible("Options"));
    EXPECT_FALSE(GameplayManager::isGamePaused());
}

// Other questions keep the kit's green yes and red no.
TEST_F(OptionsPopup, TheQuestionBeforeLeavingARunShowsLeavingInRedAndStayingInGray) {
    LaunchIntoRun();
    Press("PauseButton");
    Press("ExitButton");
    EXPECT_TRUE(AnswersLook(ButtonAppearances::Red, ButtonAppearances::Gray));
    Press("CancelButton");

    Gui().ConfirmationPopUp({});
    EXPECT_TRUE(AnswersLook(ButtonAppearances::Green, ButtonAppearances::Red));
}

TEST_F(OptionsPopup, InTheMenuHasNoExitIgnoresAnEarlyTapAndLeadsToPrivacy) {
    LaunchIntoMenu();
    const Vec2 outside{300, 1150};
    TapNode("SettingsButton");
    fingers.Tap(outside);
    RunSeconds(0.6);
    EXPECT_FALSE(IsTextVisible("Game Paused"));
    EXPECT_FALSE(TapPointOfButton("ExitButton"));

    Press("PrivacyButton");
    EXPECT_TRUE(IsTextVisible("Nothing leaves this device."));
    EXPECT_FALSE(TapPointOfButton("DoneButton"));
    Press("ClosePrivacyButton");
    fingers.Tap(outside);
    RunSeconds(0.6);
    EXPECT_FALSE(IsTextVisible("Options"));
}

// A switch is on only with its knob at the right end: one let go a little short of it is off, and its knob then
// stands at the left end, as an off switch's does.
TEST_F(OptionsPopup, ASwitchDraggedShortOfItsEndIsOff) {
    LaunchIntoMenu();
    Press("SettingsButton");
    ASSERT_TRUE(Gui().options.musicOn);
    // Music's knob stands at the right end of its rail, which is as long as the knob is wide, within the switch.
    const Rect musicSwitch = UiSurvey::Locate("MusicSwitch").value();
    const auto musicKnob = [&] {
        const auto knobs = UiSurvey::LocateAll("Handle");
        const auto knob =
            std::ranges::find_if(knobs, [&](const Rect& each) { return musicSwitch.Contains(each.Center()); });
        EXPECT_NE(knob, knobs.end());
        return knob == knobs.end() ? Vec2() : knob->Center();
    };
    const Vec2 end = musicKnob();
    const float rail = UiSurvey::LocateAll("Handle").front().Size().x;
    const Vec2 start = end - Vec2(rail, 0);

    fingers.Drag(start, end - Vec2(rail * 0.1f, 0));
    RunSeconds(0.6);
    EXPECT_FALSE(Gui().options.musicOn);
    EXPECT_NEAR(musicKnob().x, start.x, 1);
    fingers.Drag(start, end + Vec2(rail * 0.2f, 0));
    RunSeconds(0.6);
    EXPECT_TRUE(Gui().options.musicOn);
    EXPECT_NEAR(musicKnob().x, end.x, 1);
}

TEST_F(OptionsPopup, TheSliderChoosesEachQuality) {
    LaunchIntoMenu();
    for (const GraphicsQuality quality : EnumValues<GraphicsQuality>()) {
        Press("SettingsButton");
        SlideQualityTo(static_cast<float>(quality) / 2);
        Press("DoneButton");
        EXPECT_EQ(Service<Screen>().quality, quality);
    }
}

}  // namespace
