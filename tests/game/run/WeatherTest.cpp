#include "engine/audio/Audio.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Picture.h"
#include "game/run/Level.h"
#include "game/run/WeatherManager.h"
#include "support/RunTest.h"

namespace {

using DayTimes = WeatherManager::DayTimes;
using Weathers = WeatherManager::Weathers;

class Weather : public RunTest {
protected:
    void SetUp() override {
        PutProgress({.chapter = dustyChapter});
        LaunchIntoRun();
    }

    /// The desert, where dust blows.
    static constexpr int dustyChapter = 3;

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

/// The share of the pixels that differ between the two by more than a twentieth in some channel.
float ChangedShare(const Picture& one, const Picture& other) {
    constexpr float noticeable = 0.05f;
    int changed = 0;
    for (int y = 0; y < one.height; ++y) {
        for (int x = 0; x < one.width; ++x) {
            const Vec4 step = glm::abs(one.At(x, y).ToVec4() - other.At(x, y).ToVec4());
            changed += std::max({step.x, step.y, step.z}) > noticeable;
        }
    }
    return static_cast<float>(changed) / static_cast<float>(one.width * one.height);
}

// Dust is seen in small puffs and streaks that blow past; it never lays a veil over stretches of the island, which
// would wash its colours out, the more so while a cloud dims everything but the dust.
TEST_F(Weather, DustBlowsPastInSmallPuffsWithoutWashingTheIsland) {
    Sky().SetLevelMood({Weathers::Dusty}, DayTimes::Afternoon);
    RunSeconds(4);
    const Node& startPoint = *Gameplay().levelSettings->playerSpot;
    ASSERT_EQ(startPoint.ChildCount(), 1);
    auto& dust = startPoint.Child(0).Get<ParticleEffect>();
    float least = 1, most = 0;
    for (int moment = 0; moment < 8; ++moment) {
        RunSeconds(1.3);
        const Picture withDust = game.Shot();
        dust.SetAlpha(0);
        const float share = ChangedShare(withDust, game.Shot());
        dust.SetAlpha(1);
        least = std::min(least, share);
        most = std::max(most, share);
    }
    EXPECT_GT(least, 0.0005f) << "the dust is seen";
    EXPECT_LT(most, 0.025f);
}

}  // namespace
