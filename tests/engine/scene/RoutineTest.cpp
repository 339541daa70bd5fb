/*
 * Checks when routines resume and what ends them. NoteAfter waits once and then records the frame
 * number, so the expected lists hold the frames in which waits ran out, at 6 frames for a tenth of
 * a second. Host has no code of its own and serves as the owner whose state decides whether
 * routines go on.
 */
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

struct Host : Behaviour {};

class Routines : public EngineTest {
protected:
    Routine NoteAfter(Wait wait) {
        co_await wait;
        frames.push_back(Time::FrameCount());
    }

    Routine Steps() {
        frames.push_back(Time::FrameCount());
        co_await NoteAfter(NextFrame());
        co_await NoteAfter(Seconds(0.1f));
        co_await NoteAfter(Seconds(0));
        co_await NoteAfter(Until([] { return Time::FrameCount() >= 20; }));
    }

    Host& host = CreateNode("host").Add<Host>();
    std::vector<std::int64_t> frames;
};

TEST_F(Routines, RunToTheirFirstWaitAndThenOnTime) {
    const RoutineHandle handle = host.Start(Steps());
    EXPECT_TRUE(handle.IsRunning());
    RunFrames(30);
    // The 0 is noted inside Start, before a frame has run. Then come 0 + 1 = 1, 1 + 6 = 7, one
    // frame more for the wait of no time, and 20 from the condition.
    EXPECT_THAT(frames, ElementsAre(0, 1, 7, 8, 20));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, OnlyScaledWaitsAreHeldByAPause) {
    Time::SetScale(0);
    host.Start(NoteAfter(Seconds(0.1f)));
    host.Start(NoteAfter(RealSeconds(0.5f)));
    host.Start(NoteAfter(WallMilliseconds(5000)));
    RunFrames(40);
    // Forty frames are 0.67 s, far short of 5 s, so this jump is what ends the wall-clock wait.
    clock.Advance(10);
    RunFrames(1);
    EXPECT_THAT(frames, ElementsAre(30, 41));
}

TEST_F(Routines, AWaitThatRunsOutInTheUpdateOfAPauseWaitsForItsEnd) {
    host.Start(NoteAfter(Seconds(0.5f)));
    engine.On(Phase::Input, [&] {
        if (Time::FrameCount() != 30) return;
        // A wait of no time begun before the pause is still for the next update.
        host.Start(NoteAfter(Seconds(0)));
        Time::SetScale(0);
    });
    RunFrames(40);
    // The half second was due in frame 30 itself but is held until after the pause, at 41.
    EXPECT_THAT(frames, ElementsAre(31));
    Time::SetScale(1);
    RunFrames(2);
    EXPECT_THAT(frames, ElementsAre(31, 41));
}

TEST_F(Routines, EndWithTheirHandleOrTheirNodeUnlessDetached) {
    host.Start(NoteAfter(Frames(1))).Stop();
    host.Start(NoteAfter(Frames(2)));
    host.Start(NoteAfter(Frames(3)));
    StartDetached(NoteAfter(Frames(6)));
    // Disabling the component alone stops nothing, so 2 is still noted. Switching the node off
    // ends its routines, and one started meanwhile does not run later either.
    host.SetEnabled(false);
    RunFrames(2);
    host.node().SetActive(false);
    host.Start(NoteAfter(Frames(1)));
    host.node().SetActive(true);
    host.Start(NoteAfter(Frames(2)));
    Destroy(host.node());
    RunFrames(10);
    EXPECT_THAT(frames, ElementsAre(2, 6));
}

TEST_F(Routines, AFaultInANestedOneIsLoggedAndEndsOnlyItsCallers) {
    const auto fail = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken");
    };
    const auto outer = [](Routine inner) -> Routine {
        co_await inner;
        ADD_FAILURE() << "went on after the fault";
    };
    host.Start(outer(fail()));
    host.Start(NoteAfter(Frames(2)));
    RunFrames(2);
    EXPECT_THAT(frames, ElementsAre(2));
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(testing::HasSubstr("Host on host: broken")));
}

}  // namespace
