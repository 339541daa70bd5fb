#include "drive/Fingers.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Picture.h"
#include "game/enemies/ArenaTest.h"
#include "game/run/Level.h"
#include "game/run/WeatherManager.h"

namespace {

/// The island of the night, whose light is bluish and dim.
constexpr int nightChapter = 10;
constexpr Vec2 phone{390, 844};
/// At most, of the features unlocked by then.
constexpr int announcements = 8;
/// The player's side keeps three quarters of its own colours under a tinted light. The night's light is below 0.7 in
/// red and green, so three quarters of the way back to white it is above 0.9 in each channel. His outline and ring
/// take no light at all, which only brings him nearer to his daylight colours.
constexpr float leastOfDaylight = 0.88f;
/// The rest of the island keeps the night: its ground is darker than in daylight by more than this.
constexpr float mostOfDaylightAround = 0.8f;
/// The peak of a lightning flash: the sun turns white at this intensity, over every island and all that stands on it.
constexpr float flashIntensity = 2.5f;
/// At that peak the soldier gains on his daylight colours at least this share of what the ground gains on its own. His
/// outline and ring take no light, so he cannot gain all of it.
constexpr float leastShareOfTheFlash = 0.6f;

class SideColors : public ArenaTest {
protected:
    void SetUp() override {
        PutPlayerWhoHasReached(nightChapter, phone);
        PutProgress({.chapter = nightChapter});
        ArenaTest::SetUp();
        // What reaching the island unlocks is announced over it, one thing after another, until taps take them away.
        for (int announced = 0; announced < announcements; ++announced) {
            Fingers(game).Tap(phone / 2.0f);
            RunSeconds(2);
        }
    }

    static void Flash() {
        Sun& sun = *RootManager::weatherManager->sunLight;
        sun.color = colors::white;
        sun.intensity = flashIntensity;
    }

    /// The mean colour of the pixels where the mask's two pictures differ, or where they do not.
    static Vec3 MeanWhere(const Picture& picture, const Picture& shown, const Picture& hidden, bool isHis) {
        Vec3 sum{0};
        int count = 0;
        ForEachPixel([&](int x, int y) {
            if ((PixelChange(shown, hidden, x, y) > standingOut) != isHis) return;
            sum += Vec3(picture.At(x, y).ToVec4());
            ++count;
        });
        EXPECT_GT(count, 500);
        return sum / static_cast<float>(std::max(count, 1));
    }

    /// The soldier's mean colour and the ground's about him, under the light as it is and then by day.
    struct Means {
        Vec3 his, hisByDay, around, aroundByDay;
    };
    Means UnderTheLightAndByDay() {
        const Picture lit = game.Shot();
        ShowHero(false);
        const Picture litWithoutHero = game.Shot();
        ShowHero(true);
        RootManager::weatherManager->ResetToInitial();
        const Picture daylight = game.Shot();
        ShowHero(false);
        const Picture daylightWithoutHero = game.Shot();
        return {
            .his = MeanWhere(lit, daylight, daylightWithoutHero, true),
            .hisByDay = MeanWhere(daylight, daylight, daylightWithoutHero, true),
            .around = MeanWhere(litWithoutHero, daylight, daylightWithoutHero, false),
            .aroundByDay = MeanWhere(daylightWithoutHero, daylight, daylightWithoutHero, false),
        };
    }
};

}  // namespace

// On the island of the night the soldier keeps the blue that marks the player's side, nearly as bright as by day,
// while the ground around him stays dark and blue.
TEST_F(SideColors, TheSoldierKeepsHisColoursOnTheNightIsland) {
    ASSERT_EQ(Gameplay().levelSettings->dayTime, WeatherManager::DayTimes::Night);
    const Means night = UnderTheLightAndByDay();
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_GE(night.his[channel], leastOfDaylight * night.hisByDay[channel]) << "channel " << channel;
    EXPECT_LT(night.around.x, mostOfDaylightAround * night.aroundByDay.x);
    EXPECT_LT(night.around.y, mostOfDaylightAround * night.aroundByDay.y);
}

// A flash at night lights the soldier as brightly as it lights the island around him: he does not turn into a dark
// figure on the glaring ground.
TEST_F(SideColors, ALightningFlashLightsTheSoldierAsItLightsTheIsland) {
    Flash();
    const Means flash = UnderTheLightAndByDay();
    // Red and green: the night's sky is blue, and his blue is near white already by day.
    for (int channel = 0; channel < 2; ++channel) {
        const float groundGain = flash.around[channel] / flash.aroundByDay[channel] - 1;
        ASSERT_GT(groundGain, 0.1f) << "channel " << channel;
        EXPECT_GE(flash.his[channel] / flash.hisByDay[channel] - 1, leastShareOfTheFlash * groundGain)
            << "channel " << channel << ", the ground gains " << groundGain;
    }
}
