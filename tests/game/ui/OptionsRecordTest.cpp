#include "InterfaceTest.h"
#include "content/ui/Widgets.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/tween/LoopingTween.h"

namespace {

using OptionsRecord = InterfaceTest;

constexpr std::string_view key = "Game_Options";

TEST_F(OptionsRecord, TheFirstRunWritesItsDefaultsAndChangesLastAcrossLaunches) {
    LaunchIntoMenu();
    EXPECT_EQ(Saved<std::string>(key),
              R"({"musicOn":true,"sfxOn":true,"hapticsOn":false,)"
              R"("inGameAttackRangeEnabled":true,"inGameAmmoDisplayEnabled":true,"quality":1})");

    Gui().options.sfxOn = false;
    Gui().SetQuality(2);
    EXPECT_EQ(Service<Screen>().quality, GraphicsQuality::Medium);
    Gui().OptionsUpdated();
    EXPECT_EQ(Service<Screen>().quality, GraphicsQuality::High);

    Restart();
    EXPECT_TRUE(Gui().IsSoundMuted());
    EXPECT_EQ(Service<Screen>().quality, GraphicsQuality::High);
}

TEST_F(OptionsRecord, OddRecordsLoadSoundly) {
    struct Case {
        std::string text;
        bool musicOn;
        int quality;
    };
    // The unreadable one comes first, while there is no backup to restore.
    for (const Case& odd : {Case{"{oops", true, 1}, Case{R"({"sfxOn":true})", false, 0},
                            Case{R"({"musicOn":true,"quality":99})", true, 2}, Case{R"({"quality":-3})", false, 0}}) {
        game.Quit();
        Put(key, odd.text);
        Launch();
        EXPECT_EQ(Gui().options.musicOn, odd.musicOn) << odd.text;
        EXPECT_EQ(Gui().options.quality, odd.quality) << odd.text;
    }
}

TEST_F(OptionsRecord, DecorationsRestAtTheLowestQualityAndOnASlowDevice) {
    LaunchIntoMenu();
    const auto& early = Show(AddBreathing).Get<LoopingTween>();
    Destroy(Show(AddBreathing), 0.1f);
    RunSeconds(0.5);
    EXPECT_TRUE(early.IsPlaying());

    Gui().SetQuality(0);
    const auto& late = Show(AddBreathing).Get<LoopingTween>();
    RunSeconds(11);
    EXPECT_FALSE(early.IsPlaying());
    EXPECT_FALSE(late.IsPlaying());

    Gui().SetQuality(1);
    EXPECT_TRUE(late.IsPlaying());
    game.clock.Advance(0.04);
    RunFrames(1);
    EXPECT_FALSE(late.IsPlaying()) << "the frame that was sampled ran at 18 a second";
    RunSeconds(9.9);
    EXPECT_FALSE(late.IsPlaying());
    RunSeconds(0.2);
    EXPECT_TRUE(late.IsPlaying());
}

// A device that is slow from the start has its decorations held by the first sample, and so are those that start
// while it stays slow, until a sample finds it fast again.
TEST_F(OptionsRecord, ADeviceSlowFromTheStartHasItsDecorationsHeldUntilItIsFast) {
    LaunchIntoMenu();
    const auto& early = Show(AddBreathing).Get<LoopingTween>();
    const auto runAt15FramesASecond = [this](double seconds) {
        for (int frame = 0; frame < seconds * 15; ++frame) {
            game.clock.Advance(1.0 / 15 - 1.0 / 60);
            RunFrames(1);
        }
    };
    // The first sample is taken once ten seconds of the game have passed.
    runAt15FramesASecond(9.5 - Time::Now());
    EXPECT_TRUE(early.IsPlaying());
    runAt15FramesASecond(1);
    EXPECT_FALSE(early.IsPlaying());

    const auto& late = Show(AddBreathing).Get<LoopingTween>();
    runAt15FramesASecond(1);
    EXPECT_FALSE(late.IsPlaying());

    RunSeconds(10);
    EXPECT_TRUE(early.IsPlaying());
    EXPECT_TRUE(late.IsPlaying());
}

}  // namespace
