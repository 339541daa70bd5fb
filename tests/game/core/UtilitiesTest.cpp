/*
 * Checks the free helper functions for text, rounding, directions, colours, shuffling, delayed
 * activation and skin flashes. The pure helpers are compared with fixed tables of results. The
 * timed ones act on real nodes while the fixture advances time, so their checks sit just before
 * and after the moment a change is due.
 */
#include "engine/render/ModelRenderer.h"
#include "game/core/MathUtil.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/UsefulExtensions.h"
#include "support/EngineTest.h"

using namespace TolmoExtensions;

namespace {

using Utilities = EngineTest;

constexpr int largest = std::numeric_limits<int>::max();
constexpr int smallest = std::numeric_limits<int>::min();

TEST_F(Utilities, TimesAndNumbersAsText) {
    // The timer form shows only minutes and seconds and drops whole hours, while the unit form
    // keeps the two largest units. 3725 seconds are 1 h 2 min 5 s, which gives "02:05" and "1h
    // 2m".
    const std::tuple<int, const char*, const char*> times[] = {
        {0, "00:00", "0s"},          {59, "00:59", "59s"},
        {60, "01:00", "1m 0s"},      {300, "05:00", "5m 0s"},
        {3600, "00:00", "1h 0m"},    {3725, "02:05", "1h 2m"},
        {86399, "59:59", "23h 59m"}, {86400, "00:00", "1d 0h"},
        {90061, "01:01", "1d 1h"},   {largest, "14:07", "24855d 3h"}};
    for (const auto& [seconds, timer, units] : times) {
        EXPECT_EQ(FormatTimeAsTimer(seconds), timer) << seconds;
        EXPECT_EQ(FormatTime(seconds), units) << seconds;
    }
    // Six digits after a minus sign must not put a separator right behind the sign, and the
    // smallest int has no positive counterpart in int, so it cannot simply be negated.
    const std::pair<int, const char*> numbers[] = {{0, "0"},
                                                   {999, "999"},
                                                   {1000, "1.000"},
                                                   {1234567, "1.234.567"},
                                                   {-1234567, "-1.234.567"},
                                                   {-123456, "-123.456"},
                                                   {largest, "2.147.483.647"},
                                                   {smallest, "-2.147.483.648"}};
    for (const auto& [number, text] : numbers) EXPECT_EQ(ThousandSeparations(number), text);
}

TEST_F(Utilities, HalvesRoundToEven) {
    // 25 / 10 is 2.5 and goes to the even 2, while 35 / 10 is 3.5 and goes to the even 4.
    EXPECT_EQ(ToNearestMultiple(25, 10), 20);
    EXPECT_EQ(ToNearestMultiple(35, 10), 40);
    EXPECT_EQ(ToNearestMultiple(21, 10, ROUNDING::UP), 30);
    EXPECT_EQ(ToNearestMultiple(29, 10, ROUNDING::DOWN), 20);
    // Down means towards negative infinity, not towards zero.
    EXPECT_EQ(ToNearestMultiple(-21, 10, ROUNDING::DOWN), -30);
    EXPECT_EQ(RoundToNearest(-12.5f, 5), -10);
    EXPECT_EQ(RoundToNearest(17.5f, 5), 20);
}

TEST_F(Utilities, DirectionsPointFromTheSecondToTheFirst) {
    const Node& target = CreateNode("Target", {1, 0, 1});
    // The height difference of 9 plays no part. Angles run from +z towards +x and stay positive,
    // so the opposite side is 270 and not -90.
    EXPECT_NEAR(GetDirectionFrom(CreateNode("East", {4, 9, 1}), target), 90, 0.001f);
    EXPECT_NEAR(GetDirectionFrom(Vec3(1, 0, -3), target), 180, 0.001f);
    EXPECT_NEAR(GetDirectionFrom(target, Vec3(4, 0, 1)), 270, 0.001f);
    // AngularPos counts differently: its angle starts at the x axis, so 90 lies on the second
    // axis.
    EXPECT_THAT(MathUtil::AngularPos(90), IsNear(Vec2(0, 1)));
    // The distance is exactly 5 and the limit itself is excluded.
    EXPECT_FALSE(IsCloseTo({}, {3, 4, 0}, 5));
    EXPECT_TRUE(IsCloseTo({}, {3, 4, 0}, 5.01f));
}

TEST_F(Utilities, BrightnessKeepsTheHueAndDropsTheAlpha) {
    EXPECT_THAT(Brightness({0.8f, 0.4f, 0.2f, 0.3f}, 0.5f).ToVec4(), IsNear(Vec4(0.4f, 0.2f, 0.1f, 1)));
}

TEST_F(Utilities, ShufflingFavoursNoOrder) {
    std::vector<int> none;
    EXPECT_TRUE(Shuffle(none).empty());
    std::vector<int> one{7};
    // The container is shuffled in place and returned by reference.
    EXPECT_EQ(&Shuffle(one), &one);
    EXPECT_THAT(one, testing::ElementsAre(7));
    std::map<std::string, int> counts;
    for (int i = 0; i < 12000; ++i) {
        std::string letters = "abc";
        ++counts[Shuffle(letters)];
    }
    EXPECT_EQ(counts.size(), 6u);
    // Three letters have six orders, so 12000 shuffles give about 2000 each. The standard
    // deviation is near 41, which puts the tolerance at more than three and a half deviations.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 2000, 150) << order;
}

TEST_F(Utilities, DelayedActivationIgnoresAPauseAndALostNode) {
    // With the time scale at zero, the two-second delay can only run out on unscaled time.
    Time::SetScale(0);
    Node& kept = CreateNode("Kept");
    const Ref<Node> lost = CreateNode("Lost");
    UsefulExtensions::SetActive(kept, false, 2);
    UsefulExtensions::SetActive(lost, false, 2);
    Destroy(lost);
    RunSeconds(1.9f);
    EXPECT_TRUE(kept.IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(kept.IsActive());

    // Without a delay the change is immediate, and the destroyed node in the list is passed over.
    UsefulExtensions::SetActive(std::vector<Ref<Node>>{lost, kept}, true);
    EXPECT_TRUE(kept.IsActive());
}

TEST_F(Utilities, ASkinFlashShowsAtOnceAndEndsInTheSkinColor) {
    auto& skin = CreateNode("Skin").Add<ModelRenderer>();
    skin.material.tint = colors::blue;
    // The first colour is where the tint ends and the second where it starts. The former blue is
    // not restored, and the null entry is skipped.
    AnimateSkinColorFrom(std::vector<Ref<ModelRenderer>>{nullptr, skin}, colors::gray, colors::white, 0.1f);
    EXPECT_EQ(skin.material.tint, colors::white);
    EXPECT_GT(skin.material.flash.a, 0.5f);
    RunSeconds(0.1f);
    EXPECT_EQ(skin.material.tint, colors::gray);
    EXPECT_EQ(skin.material.flash.a, 0);
}

TEST_F(Utilities, ASkinFlashEasesOutLikeAnyTween) {
    auto& skin = CreateNode("Skin").Add<ModelRenderer>();
    AnimateSkinColorFrom(std::vector<Ref<ModelRenderer>>{skin}, colors::gray, colors::white, 1);
    RunSeconds(0.5f);
    // Halfway through, an ease-out quadratic has covered 1 - 0.5^2 of the way.
    EXPECT_NEAR(skin.material.tint.r, Lerp(colors::white, colors::gray, 0.75f).r, 0.02f);
}

}  // namespace
