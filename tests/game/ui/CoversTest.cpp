/*
 * Times the two covers that hide a change of scene, the loading bar and the island banner. Each
 * takes actions to run while it covers the screen, and the tests check when these run, how often,
 * and when the cover is gone, also if it is started twice.
 */
#include "content/ui/Covers.h"
#include "drive/Aiming.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "game/ui/covers/LoadingController.h"
#include "game/ui/covers/UITransition.h"
#include "support/RunTest.h"

namespace {

using Covers = RunTest;

/// The island banner, on the overlay, started for 10 s with an action that counts its calls.
Ref<UITransition> StartBanner(int& calls) {
    // The action keeps a reference to the counter, which therefore has to outlive the banner's
    // run.
    const Ref banner = Instantiate<UITransition>(Template("Transition", BuildIslandTransition));
    banner->TransitionStart(Gui().overlayCanvas->node(), 10, [&calls] { ++calls; });
    return banner;
}

TEST_F(Covers, TheLoadingCoverRunsItsActionsAtBothEndsOfTheBarAndIgnoresASecondRequest) {
    LaunchIntoRun();
    const LoadingController& cover = *Gui().loading;
    std::vector<Vec2> barAndAlpha;
    const auto note = [&] { barAndAlpha.emplace_back(cover.slider->Value(), cover.bg->Alpha()); };
    Gui().Loading(note, note);
    // Had this request been accepted, its actions would add further entries to the two expected.
    Gui().Loading(note, note);
    RunSeconds(0.75);
    EXPECT_THAT(barAndAlpha, testing::ElementsAre(Vec2(0, 1), Vec2(1, 1)));
    EXPECT_FALSE(cover.node().IsActive());
}

TEST_F(Covers, TheIslandBannerRunsItsActionWhenItHasZoomedInAndThenGoes) {
    LaunchIntoRun();
    int calls = 0;
    const Ref banner = StartBanner(calls);
    RunSeconds(0.9);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(IsTextVisible("Traveling to Next Island..."));
    // At 7.0 s the action has run and the banner still stands; by 7.2 s it is gone.
    RunSeconds(6.1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(banner);
    RunSeconds(0.2);
    EXPECT_FALSE(banner);
}

TEST_F(Covers, AStartedAgainBannerRunsBothActionsButShrinksAwayOnlyOnce) {
    LaunchIntoRun();
    int calls = 0;
    const Ref banner = StartBanner(calls);
    RunSeconds(0.5);
    banner->TransitionStart(Gui().overlayCanvas->node(), 10, [&] { ++calls; });
    RunSeconds(1.5);
    EXPECT_EQ(calls, 2);
    // The first close shrinks it from 6 s to 7 s; a second one would still be shrinking it.
    RunSeconds(5.05);
    // This is 7.05 s after the first start. A second close, half a second behind, would shrink
    // until 7.5 s.
    ASSERT_TRUE(banner);
    for (const Ref<Image>& image : banner->node().FindAllInChildren<Image>())
        EXPECT_NEAR(image->node().LocalScale().x, 0, 0.01f);
    for (const Ref<Label>& label : banner->node().FindAllInChildren<Label>()) EXPECT_NEAR(label->Alpha(), 0, 0.01f);
    RunSeconds(0.1);
    EXPECT_FALSE(banner);
}

}  // namespace
