#include <gtest/gtest.h>

#include "bench/Crowd.h"

namespace {

constexpr int crowdSize = 120;

void RunSteps(Crowd& crowd, int count) {
    for (int i = 0; i < count; ++i) crowd.Step();
}

std::vector<Vec3> PositionsAfterAWhile(std::uint64_t seed) {
    Crowd crowd(crowdSize, seed);
    RunSteps(crowd, 700);
    return crowd.Positions();
}

}  // namespace

TEST(CrowdTest, TheSameSeedGivesTheSameCrowdBitForBit) {
    // The run between the two leaves the heap in another state, so addresses cannot be deciding anything.
    const std::vector<Vec3> first = PositionsAfterAWhile(7);
    EXPECT_TRUE(PositionsAfterAWhile(8) != first);
    EXPECT_TRUE(PositionsAfterAWhile(7) == first);
}

TEST(CrowdTest, GathersRoundTheTargetWithoutBeingCrushed) {
    Crowd crowd(crowdSize, 1);
    RunSteps(crowd, 1500);
    for (const Vec3& position : crowd.Positions()) EXPECT_LT(Distance(position, crowd.Target()), 15);
    EXPECT_GT(crowd.Gap(), 0.7f);
}
