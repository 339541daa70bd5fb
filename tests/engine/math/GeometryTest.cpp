/*
 * Pins down the conventions of the math code: axis directions, Euler order, rounding, the random
 * generator and the transforms of nested nodes. Most tests compare results with values worked out
 * by hand, many of them at poles, zero lengths and range ends, where formulas tend to break. The
 * transform tests need a running engine because they move real nodes between parents.
 */
#include "support/EngineTest.h"

namespace {

TEST(Rotation, FollowsTheGamesAxes) {
    EXPECT_THAT(Euler(0, 90, 0) * axis::forward, IsNear(axis::right));
    EXPECT_THAT(Euler(90, 0, 0) * axis::forward, IsNear(axis::down));
    // z first takes right to up, x takes up to forward, and y takes forward to right.
    EXPECT_THAT(Euler(90, 90, 90) * axis::right, IsNear(axis::right));
    EXPECT_NEAR(HeadingOf(axis::left), 270, 0.001);
    EXPECT_NEAR(SignedAngle(axis::forward, axis::right), 90, 0.001);
    // The direction goes √2 along the ground and √2 down, hence a pitch of 45, and positive pitch
    // looks down.
    EXPECT_THAT(EulerOf(LookRotation({1, -std::sqrt(2.0f), 1})), IsNear(Vec3(45, 45, 0)));
    // The short way from 350 to 40 is 50 degrees through zero, so a step of 20 ends at 10.
    EXPECT_THAT(EulerOf(RotateTowards(Euler(0, 350, 0), Euler(0, 40, 0), 20)), IsNear(Vec3(0, 10, 0)));
}

TEST(Rotation, EulerAnglesReadBackEvenAtThePoles) {
    // At a pitch of 90, y and z turn about the same axis, so z reads as 0 and y takes the
    // difference: 50 - 20 = 30. At -90 it takes the sum, 70. Negative angles read back in 0 to
    // 360.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, -20, 30}, {10, 340, 30}}, {{0, 180, 0}, {0, 180, 0}},    {{90, 135, 0}, {90, 135, 0}},
        {{90, 50, 20}, {90, 30, 0}},    {{-90, 50, 20}, {270, 70, 0}},
    };
    for (const auto& [written, read] : cases) EXPECT_THAT(EulerOf(Euler(written)), IsNear(read, 0.01f));
}

TEST(Geometry, DegenerateInputGivesPlainAnswers) {
    EXPECT_EQ(Normalized(Vec3(0.000001f)), Vec3(0));
    EXPECT_EQ(LookRotation(Vec3(0)), Quat());
    EXPECT_THAT(LookRotation(axis::up) * axis::forward, IsNear(axis::up));
    EXPECT_THAT(FromToRotation(axis::up, axis::down) * axis::up, IsNear(axis::down));
    EXPECT_EQ(Angle(Vec3(0), axis::up), 0);
    EXPECT_EQ(ToInt(infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(ToInt(std::nanf("")), 0);
    // Halves round to the even neighbor, while ToInt cuts towards zero.
    EXPECT_EQ(std::tuple(RoundToInt(2.5), RoundToInt(3.5), ToInt(-1.9)), std::tuple(2, 4, -1));
    // In float, 360 - 1e-9 rounds to 360 itself, which is outside the range.
    EXPECT_LT(Repeat(-1e-9f, 360), 360);
}

TEST(Random, CoversItsRangesAndFollowsItsSeed) {
    // The published first output of this generator for seed 0: saved games replay alike everywhere.
    EXPECT_EQ(Random(0).Next(), 0xE220A8397B1DCDAF);

    Random random(5);
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) ++counts[random.Range(-1, 1)];
    const auto aThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
    EXPECT_THAT(counts,
                testing::ElementsAre(testing::Pair(-1, aThird), testing::Pair(0, aThird), testing::Pair(1, aThird)));
    // Both ends belong to the range, and a reversed range gives its first argument.
    EXPECT_EQ(random.Range(4, 2), 4);
    EXPECT_THAT(random.Uuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

using Transform = EngineTest;

TEST_F(Transform, ANewParentKeepsTheWorldPoseOrTheLocalOne) {
    Node& parent = CreateNode("parent", {10, 0, 0});
    parent.SetLocalEuler({0, 90, 0});
    parent.SetLocalScale({2, 1, 4});
    Node& child = CreateNode("child", {14, 1, 0});
    Node& tip = child.AddChild("tip", {0, 0, 1});

    child.SetParent(&parent);
    // The child is 4 to the right of the parent, whose forward points right, so that is 4 along
    // its z, and 4 / 4 = 1.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 1, 1)));
    EXPECT_THAT(child.WorldScale(), IsNear(Vec3(1)));
    EXPECT_THAT(tip.Position(), IsNear(Vec3(14, 1, 1)));

    parent.SetLocalPosition({0, 0, 0});
    EXPECT_THAT(tip.Position(), IsNear(Vec3(4, 1, 1)));
    child.SetParent(nullptr, Keep::Local);
    EXPECT_THAT(child.Position(), IsNear(Vec3(0, 1, 1)));
    // The tip hangs below the child, so this would close a circle.
    EXPECT_THROW(child.SetParent(&tip), std::logic_error);
}

TEST_F(Transform, AZeroScaleLeavesNothingBroken) {
    Node& parent = CreateNode("parent");
    parent.SetLocalScale(0);
    Node& child = CreateNode("child", {1, 2, 3});
    child.SetParent(&parent);
    // Looking at its own position gives no direction, on top of a parent scale that can't be
    // divided by.
    child.LookAt(child.Position());
    parent.SetLocalScale(1);
    EXPECT_THAT(child.TransformPoint(axis::forward), IsNear(axis::forward));
}

}  // namespace
