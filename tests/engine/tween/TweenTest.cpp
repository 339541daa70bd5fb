/*
 * Checks how tweens start, move, loop, pause, combine and end. The fixture holds one node; the
 * tests hang tweens on it, let time pass with RunFrames or RunSeconds, and compare the node's x
 * with a place reckoned by hand. Callbacks append words to a shared list, so the list shows which
 * of them ran and in what order. A tween needs no call to start it: it runs from its creation
 * until it completes, is killed, or loses its target.
 */
#include "engine/math/Enum.h"
#include "engine/tween/LoopingTween.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using tween::Axis;

namespace {

class Tweens : public EngineTest {
protected:
    /// From 0 to 6 in a second: 0.1 a frame.
    Tween Slide() { return tween::Move(node, Axis::X, 6, 1).Eased(Ease::Linear); }
    // The callback has its own copy of the word but points back to the fixture, whose list must
    // still exist when it runs.
    Tween::Callback Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    void ExpectX(float x) { EXPECT_NEAR(node->Position().x, x, 0.001f) << "at " << Time::UnscaledNow() << " s"; }

    Ref<Node> node = CreateNode("Tweened");
    std::vector<std::string> notes;
};

TEST(Eases, HaveNoJumps) {
    // Neighbouring thousandths may differ by 0.006, six times the step of a straight line: a steep
    // curve passes, a break between two of its pieces does not.
    for (Ease ease : EnumValues<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.006f) << EnumName(ease) << i;
        }
    }
    // The two Back curves overshoot by a tenth and mirror each other: 0.42 is 1 - 0.58, and -0.1
    // is 1 - 1.1.
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
    EXPECT_NEAR(Eased(Ease::InBack, 0.42f), -0.1f, 0.001f);
}

TEST_F(Tweens, EaseOutByDefaultAndEndExactlyOnTime) {
    const Tween move = tween::Move(node, {0.8f, 0, 0}, 0.1f).OnComplete(Note("done"));
    // Half the time covers three quarters of the way, 0.6 of 0.8; a linear tween would stand at
    // 0.4.
    RunFrames(3);
    ExpectX(0.6f);
    RunFrames(3);
    EXPECT_EQ(node->Position().x, 0.8f);
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(move.IsActive());
}

TEST_F(Tweens, ReadTheirStartAfterTheDelayUnlessGivenOneWhichAppliesAtOnce) {
    node->SetActive(false);
    Slide().Relative().Delay(0.5f).OnStart(Note("start"));
    tween::Scale(node, 1, 1).From(0).Delay(5);
    EXPECT_EQ(node->LocalScale(), Vec3(0));
    RunSeconds(0.25f);
    // Moved while the delay still runs, so the relative slide starts from 10. At 1 s it has run
    // for half a second and stands at 10 + 3, although the node is inactive.
    node->SetPosition({10, 0, 0});
    EXPECT_TRUE(notes.empty());
    RunSeconds(0.75f);
    ExpectX(13);
    EXPECT_THAT(notes, ElementsAre("start"));
}

TEST_F(Tweens, LoopInThreeWays) {
    // At 1.25 s the second loop is a quarter done, which is 1.5 units: Restart counts them up from
    // 0, Yoyo back from 6, Incremental on from 6.
    const std::tuple<Loop, float, float> cases[] = {
        {Loop::Restart, 1.5f, 6}, {Loop::Yoyo, 4.5f, 0}, {Loop::Incremental, 7.5f, 12}};
    for (const auto& [loop, inSecondLoop, atEnd] : cases) {
        SCOPED_TRACE(EnumName(loop));
        notes.clear();
        Slide().From(0).Loops(2, loop).OnLoop(Note("loop")).OnComplete(Note("done"));
        RunSeconds(1.25f);
        ExpectX(inSecondLoop);
        RunSeconds(2);
        ExpectX(atEnd);
        // The end of the last loop is reported as a loop too, ahead of the completion.
        EXPECT_THAT(notes, ElementsAre("loop", "loop", "done"));
    }
}

TEST_F(Tweens, OnlyUnscaledAndEmptyOnesRunInAPause) {
    Time::SetScale(0);
    Node& screen = CreateNode("Screen");
    screen.Add<UnscaledTweens>();
    Node& piece = screen.AddChild("Piece");

    Slide().OnStart(Note("scaled"));
    Slide().Unscaled().OnComplete(Note("unscaled"));
    tween::Scale(piece, 2, 0.5f).OnComplete(Note("inherited"));
    tween::Scale(piece, 2, 0.5f).Unscaled(false).OnComplete(Note("opted out"));
    tween::Scale(node, 2, -1).OnComplete(Note("empty"));
    // This one has no length either, so it must not complete while it is still being built: the
    // kill would come too late, and the scale would be 3.
    tween::Scale(node, 3, 0).OnComplete(Note("killed")).Kill();
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("empty", "inherited", "unscaled"));
    EXPECT_EQ(node->LocalScale(), Vec3(2));
}

TEST_F(Tweens, ComposeByAxisAndTheLaterWins) {
    tween::Scale(node, Axis::X, 2, 1);
    tween::Scale(node, Axis::Y, 9, 1);
    tween::Scale(node, Axis::Y, 3, 1);
    RunSeconds(1);
    EXPECT_EQ(node->LocalScale(), Vec3(2, 3, 1));
}

TEST_F(Tweens, AreKilledAndCompletedByTargetOrName) {
    auto& behaviour = node->Add<UnscaledTweens>();
    // Its target is the behaviour and not the node, so neither the kill nor the completion by node
    // reaches it.
    const Tween ofBehaviour = tween::Value(behaviour, 0, 1, 9, [](int) {}).Named("zoom");
    Slide().OnComplete(Note("killed"));
    RunSeconds(0.5f);
    tween::Kill(node);
    RunSeconds(1);
    ExpectX(3);
    EXPECT_FALSE(tween::IsTweening(node));

    Slide().Delay(2).OnStep(Note("step")).OnComplete(Note("done"));
    const Tween endless = tween::Scale(node, 2, 1).Loops(tween::endless);
    // Skips the rest of the delay and goes to the end in one step. The endless tween has no end to
    // go to and keeps running.
    tween::Complete(node);
    ExpectX(6);
    EXPECT_THAT(notes, ElementsAre("step", "done"));
    EXPECT_TRUE(endless.IsActive());

    EXPECT_TRUE(ofBehaviour.IsActive());
    tween::KillNamed("zoom");
    EXPECT_FALSE(ofBehaviour.IsActive());
}

TEST_F(Tweens, DieSilentlyWithTheirTarget) {
    const Tween first = Slide().OnStep([this] { DestroyNow(node); }).OnComplete(Note("done"));
    // Shares the node that the first tween's step destroys, so it must end without a step of its
    // own.
    Slide().OnStep(Note("step"));
    RunSeconds(2);
    first.Complete();
    first.Restart();
    Slide().From(1).OnComplete(Note("made too late"));
    tween::ShakeScale(node, 1, 0).OnComplete(Note("made too late"));
    RunSeconds(2);
    EXPECT_TRUE(notes.empty());
}

TEST_F(Tweens, CanBeSteeredAndCompletedFromTheirOwnStep) {
    // The short flight is first past the mark in its very last step.
    for (float seconds : {1.0f, 0.1f}) {
        notes.clear();
        Tween flight = tween::Move(node, Axis::X, 6, seconds).From(0).Eased(Ease::Linear).OnComplete(Note("arrived"));
        flight.OnStep([&] {
            if (flight.Progress() > 0.95f) flight.Complete();
        });
        RunSeconds(seconds / 2);
        // The new way leads from the present place and takes the time that is left: from 3 to -3
        // in half the length, so a third of that later x is 1.
        flight.SetEnd(-3);
        RunSeconds(seconds / 6);
        ExpectX(1);
        RunSeconds(seconds);
        ExpectX(-3);
        EXPECT_THAT(notes, ElementsAre("arrived"));
    }
}

TEST_F(Tweens, AFaultEndsOnlyTheFaultyOne) {
    tween::Scale(node, 2, 1).OnStep([] { throw std::runtime_error("broken"); });
    Slide();
    RunSeconds(1);
    ExpectX(6);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(Tweens, SequenceMembersStartWhereTheEarlierOnesEnded) {
    Node& doomed = CreateNode("Doomed");
    // After the delay of 1 s, the first slide ends at 2 s, but the joined scale holds the step
    // until 3 s, even with its target gone. The call follows, the wait lasts until 4 s, and the
    // relative slide goes from 6 to 12.
    tween::Sequence(node)
        .Append(Slide())
        .Join(tween::Scale(doomed, 2, 2).OnComplete(Note("doomed")))
        .Call(Note("call"))
        .Wait(1)
        .Append(Slide().Relative())
        .Delay(1)
        .OnComplete(Note("done"));
    Destroy(doomed);
    RunSeconds(2.9f);
    ExpectX(6);
    EXPECT_TRUE(notes.empty());
    RunSeconds(1.6f);
    ExpectX(9);
    tween::Complete(node);
    ExpectX(12);
    EXPECT_THAT(notes, ElementsAre("call", "done"));
}

TEST_F(Tweens, SequencesLoopInThreeWays) {
    // At 2.5 s, 3.5 s and 4.5 s of a sequence that takes 2 s to go from 0 to 12.
    const std::pair<Loop, std::array<float, 3>> cases[] = {{Loop::Restart, {3, 9, 3}}, {Loop::Yoyo, {9, 3, 3}}};
    for (const auto& [loop, places] : cases) {
        SCOPED_TRACE(EnumName(loop));
        node->SetPosition({});
        const Tween sequence = tween::Sequence(node).Append(Slide()).Append(Slide().Relative()).Loops(-1, loop);
        RunSeconds(1.5f);
        for (float place : places) {
            RunSeconds(1);
            ExpectX(place);
        }
        // It loops for ever and would go on moving the node in the next case.
        sequence.Kill();
    }
    node->SetPosition({});
    tween::Sequence(node).Call(Note("call")).Wait(1).Append(Slide()).Loops(3, Loop::Incremental);
    // Two whole loops have added 6 each; the third has made its call and is still waiting.
    RunSeconds(4.5f);
    ExpectX(12);
    EXPECT_EQ(notes.size(), 3u);
}

TEST_F(Tweens, ASequenceKilledByItsOwnCallGoesNoFurther) {
    // Calls take no time, so without the kill the second one would follow at once.
    tween::Sequence(node).Call([this] { tween::Kill(node); }).Call(Note("later")).OnComplete(Note("done"));
    RunFrames(2);
    EXPECT_TRUE(notes.empty());
}

TEST_F(Tweens, AnAuthoredMotionPlaysByItselfAndObeys) {
    auto& motion = node->Add<LoopingTween>(
        [](Node& moved) { return tween::Move(moved, Axis::X, 6, 1).Eased(Ease::Linear).Loops(tween::endless); });
    // The motion is built from the node it is handed, so the copy moves itself and runs on while
    // the original is paused.
    Node& copy = Clone(*node);
    RunSeconds(0.5f);
    motion.Pause();
    RunSeconds(0.25f);
    ExpectX(3);
    EXPECT_NEAR(copy.Position().x, 4.5f, 0.001f);
    motion.Restart();
    RunSeconds(0.25f);
    motion.Stop();
    RunSeconds(0.25f);
    ExpectX(1.5f);
}

}  // namespace
