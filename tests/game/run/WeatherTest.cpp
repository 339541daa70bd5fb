#include "engine/audio/Audio.h"
#include "game/run/Level.h"
#include "game/run/WeatherManager.h"
#include "support/RunTest.h"

namespace {

using DayTimes = WeatherManager::DayTimes;
using Weathers = WeatherManager::Weathers;

class Weather : public RunTest {
protected:
    void SetUp() override { LaunchIntoRun(); }

    static WeatherManager& Sky() { return *RootManager::weatherManager; }

    /// The sun's lowest and highest intensity in that time.
    Vec2 WatchSun(int seconds) {
        Vec2 range(infinity, 0);
        for (int frame = 0; frame < seconds * HeadlessGame::framesPerSecond; ++frame) {
            RunFrames(1);
            range = {std::min(range.x, Sky().sunLight->intensity), std::max(range.y, Sky().sunLight->intensity)};
        }
        return range;
    }

    int thunders = 0;
};

TEST_F(Weather, AStormFlashesWithOneThunderAndAlwaysLeavesTheLightAsItFoundIt) {
    Service<Audio>().onPlay.Subscribe([this](const Sound& sound, float) {
        if (sound.name.starts_with("LightningWeather")) ++thunders;
    });
    Sky().SetLevelMood({Weathers::Storm}, DayTimes::Night);
    const Sun& sun = *Sky().sunLight;
    const float night = sun.intensity;
    const Color moonlight = sun.color;
    for (int burst = 1; burst <= 12; ++burst) {
        ASSERT_TRUE(game.RunUntil(10.1, [&] { return sun.intensity > 2; }));
        RunSeconds(0.8);
        ASSERT_EQ(thunders, burst);
        ASSERT_FLOAT_EQ(sun.intensity, night);
        ASSERT_THAT(sun.color.ToVec4(), IsNear(moonlight.ToVec4()));
    }
}

TEST_F(Weather, EachMoodReplacesTheOneBefore) {
    for (Weathers weather : EnumValues<Weathers>()) Sky().SetLevelMood({weather}, DayTimes::Morning);
    EXPECT_THAT(WatchSun(6), IsNear(Vec2(1, 1.5f), 0.01f)) << "a cloud passes at once";
    EXPECT_EQ(Gameplay().levelSettings->playerSpot->ChildCount(), 1);

    Sky().SetLevelMood({Weathers::Storm}, DayTimes::Afternoon);
    RunSeconds(0.5);
    Sky().SetLevelMood({Weathers::Clear}, DayTimes::Standard);
    EXPECT_EQ(WatchSun(35), Vec2(1.5f));
    EXPECT_EQ(Gameplay().levelSettings->playerSpot->ChildCount(), 0);
}

}  // namespace
