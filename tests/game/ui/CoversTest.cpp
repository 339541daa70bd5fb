#include "content/ui/Covers.h"
#include "drive/Aiming.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/ui/covers/LoadingController.h"
#include "game/ui/covers/UITransition.h"
#include "support/RunTest.h"

namespace {

using Covers = RunTest;

TEST_F(Covers, TheLoadingCoverRunsItsActionsAtBothEndsOfTheBarAndIgnoresASecondRequest) {
    LaunchIntoRun();
    const LoadingController& cover = *Gui().loading;
    std::vector<Vec2> barAndAlpha;
    const auto note = [&] { barAndAlpha.emplace_back(cover.slider->Value(), cover.bg->Alpha()); };
    Gui().Loading(note, note);
    Gui().Loading(note, note);
    RunSeconds(0.75);
    EXPECT_THAT(barAndAlpha, testing::ElementsAre(Vec2(0, 1), Vec2(1, 1)));
    EXPECT_FALSE(cover.node().IsActive());
}

TEST_F(Covers, TheIslandBannerRunsItsActionWhenItHasZoomedInAndThenGoes) {
    LaunchIntoRun();
    const Ref banner = Instantiate<UITransition>(Template("Transition", BuildIslandTransition));
    int calls = 0;
    banner->TransitionStart(Gui().overlayCanvas->node(), 10, [&] { ++calls; });
    RunSeconds(0.9);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(IsTextVisible("Traveling to Next Island..."));
    RunSeconds(6.1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(banner);
    RunSeconds(0.2);
    EXPECT_FALSE(banner);
}

}  // namespace
