/*
 * Checks how Animator and ClipPlayer carry time through clips, raise events on the way and move a
 * rig. Animate sets up a figure with either of them and logs the name and weight of each event it
 * raises. The tests then steer the source, run frames and compare the log, and the height that
 * Lift reads from a socket, with what the small clip set below should give.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "support/EngineTest.h"
#include "support/InlineAssets.h"

using namespace testing;

namespace {

class Animation : public EngineTest {
protected:
    // Works for any source with clips and onEvent. The log subscribes before the test gets the
    // source, so it also catches events at time zero.
    template <class Source>
    Source& Animate() {
        Node& node = CreateNode("Post");
        rig = node.Add<Rig>(&model);
        auto& source = node.Add<Source>();
        source.clips = &clips;
        source.onEvent.Subscribe([this](const AnimationEvent& event) {
            events.emplace_back(event.name);
            weights.push_back(event.weight);
        });
        return source;
    }

    // One frame then lasts the given time: at 60 frames a second, 3 seconds take a scale of 180.
    // The scale ends at 1, whatever it was before.
    void RunLongFrame(float seconds) {
        // The engine cuts long frames short, so the clock of the game is sped up instead.
        Time::SetScale(seconds * framesPerSecond);
        RunFrames(1);
        Time::SetScale(1);
    }

    /// How far above its rest the socket is.
    float Lift(std::string_view socket = "tipR") { return rig->Follow(socket).Position().y - 3; }

    const Model model = ModelFrom(R"({"base": "Post"})");
    const ClipSet clips = ClipSetFrom(R"({
        "bools": ["Hold"], "triggers": ["Go"], "floats": ["X", "Z"],
        "clips": {
            "Idle": {"length": 2, "loop": true},
            "Walk": {"loop": true, "events": [[0, "Left"], [0.5, "Right"]], "tracks": {"armR.move": [0, 1, 0]}},
            "Side": {"base": "Walk", "tracks": {"armR.move": [0, 3, 0]}},
            "Strafe": {"by": ["X", "Z"], "blend": {"Walk": [0, 1], "Side": [1, 0]}},
            "Hit": {"events": [[0, "Start"], [0.4, "Execute"], [1, "End"]], "tracks": {"armR.move": [[0, 0, 0], [0, 4, 0]]}},
            "Raise": {"loop": true, "mirror": 0, "tracks": {"armR.move": [0, 9, 0]}}},
        "layers": [
            {"start": "Idle", "rules": [{"from": ["Idle"], "when": ["Go"], "to": "Hit", "fade": 0}]},
            {"mask": ["armL"], "rules": [{"when": ["Hold"], "to": "Raise", "fade": 0}]}]})");
    ::Ref<Rig> rig;
    // Filled side by side, so an event and its weight share an index until a test clears one of
    // the two.
    std::vector<std::string> events;
    std::vector<float> weights;
};

}  // namespace

TEST_F(Animation, EventsComeOnceAndInOrderHoweverLongTheFrame) {
    auto& animator = Animate<Animator>();
    animator.Play("Hit");
    RunLongFrame(3);
    // Further frames at the end of the clip must not raise its last event again.
    RunFrames(5);
    EXPECT_THAT(events, ElementsAre("Start", "Execute", "End"));
    EXPECT_EQ(animator.CurrentState(), "Hit");
    EXPECT_NEAR(Lift(), 4, 0.001f);

    events.clear();
    animator.Play("Walk", 0.25f);
    // Walk starts at 0.25 and runs to 1.75. That passes 0.5, the loop's seam at 1 and then 1.5,
    // hence Right, Left, Right; the Left at 0 lies before the start.
    RunLongFrame(1.5f);
    EXPECT_THAT(events, ElementsAre("Right", "Left", "Right"));
}

TEST_F(Animation, EventsThatFallExactlyOnAFrameAreNeitherLostNorDoubled) {
    Animate<Animator>().Play("Walk");
    RunSeconds(10);
    // Left falls on 0, 1 and so on to 10, which makes 11 with both ends counted. Right falls on
    // 0.5 to 9.5, which makes 10.
    EXPECT_THAT(events, AllOf(Contains("Left").Times(11), Contains("Right").Times(10)));
}

TEST_F(Animation, AnEventAtTimeZeroComesInTheFrameOfItsStartEvenFromAHandler) {
    auto& animator = Animate<Animator>();
    animator.onEvent.Subscribe([&](const AnimationEvent& event) {
        if (event.name == "End") animator.CrossFade("Hit", 0.1f);
    });
    RunFrames(1);
    animator.CrossFade("Hit", 0.1f);
    RunFrames(1);
    EXPECT_THAT(events, ElementsAre("Start"));
    // Together with the frame above these make the 60 that Hit needs to end. The handler then
    // fades to Hit anew, and its Start must come within that same frame.
    RunFrames(59);
    EXPECT_THAT(events, ElementsAre("Start", "Execute", "End", "Start"));
}

// Events at time zero wait for the next frame instead of being raised inside the call, so a clip
// replaced before then stays silent.
TEST_F(Animation, AClipReplacedBeforeItsFirstFrameRaisesNothing) {
    auto& animator = Animate<Animator>();
    RunFrames(1);
    animator.CrossFade("Hit", 0.1f);
    animator.CrossFade("Idle", 0.1f);
    RunFrames(1);
    animator.Play("Hit");
    animator.CrossFade("Idle", 0.1f);
    RunSeconds(1);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Animation, ACrossFadeTakesAShareOfTheOldStateAndWeighsItsEvents) {
    auto& animator = Animate<Animator>();
    animator.Play("Walk", 0.2f);
    RunFrames(6);
    animator.CrossFade("Idle", 0.25f);
    // 12 frames are 0.2 s of a fade of 0.25 s, so 0.2 of Walk is left, and with it 0.2 of its lift
    // of 1. Walk has meanwhile gone from 0.3 to 0.5, where Right is raised with that same weight.
    RunFrames(12);
    EXPECT_NEAR(Lift(), 0.2f, 0.001f);
    RunSeconds(2);
    EXPECT_THAT(weights, ElementsAre(FloatNear(0.2f, 0.001f)));
    EXPECT_NEAR(Lift(), 0, 0.001f);
}

TEST_F(Animation, ATriggerWaitsUntilARuleUsesIt) {
    auto& animator = Animate<Animator>();
    // The only rule for Go starts from Idle, so the trigger stays set during Walk. Playing Idle
    // lets the rule fire in the next frame and use it up.
    animator.Play("Walk");
    animator.SetTrigger("Go");
    animator.SetTrigger("Unknown");
    RunFrames(5);
    EXPECT_TRUE(animator.IsTriggerSet("Go"));
    animator.Play("Idle");
    RunFrames(1);
    EXPECT_EQ(animator.CurrentState(), "Hit");
    EXPECT_FALSE(animator.IsTriggerSet("Go"));
}

TEST_F(Animation, ABlendMixesByDirectionAndALayerKeepsToItsMask) {
    auto& animator = Animate<Animator>();
    animator.SetFloat("X", 0.7f);
    animator.SetFloat("Z", 0.7f);
    animator.SetBool("Hold", true);
    animator.Play("Strafe");
    RunSeconds(0.9f);
    // The direction lies midway between Walk and Side, so their lifts of 1 and 3 mix to 2. Raise
    // would lift the arm by 9, but its layer is masked to the left one.
    EXPECT_NEAR(Lift("tipR"), 2, 0.001f);
    EXPECT_NEAR(Lift("tipL"), 9, 0.001f);
    // Side takes over Walk's events from its base, yet each comes once and with full weight rather
    // than once for each clip.
    EXPECT_THAT(events, ElementsAre("Left", "Right"));
    EXPECT_THAT(weights, Each(1));
}

TEST_F(Animation, TimeFollowsSpeedAndStandsStillWhileHiddenOrPausedUnlessUnscaled) {
    auto& animator = Animate<Animator>();
    animator.speed = 0.5f;
    animator.Play("Hit");
    RunSeconds(0.5f);
    animator.node().SetActive(false);
    RunSeconds(1);
    animator.node().SetActive(true);
    Time::SetScale(0);
    RunSeconds(1);
    animator.isUnscaled = true;
    RunSeconds(0.5f);
    // Half speed turns the first half second into 0.25, the hidden and the paused second add
    // nothing, and the unscaled half second adds another 0.25. At 0.5 the clip is halfway to its
    // lift of 4.
    EXPECT_NEAR(Lift(), 2, 0.001f);
}

TEST_F(Animation, AHandlerMayDestroyItsFigure) {
    auto& animator = Animate<Animator>();
    animator.onEvent.Subscribe([&](const AnimationEvent&) { DestroyNow(animator.node()); });
    animator.Play("Hit");
    // The frame is long enough to pass all three events, but nothing may follow the one whose
    // handler destroyed the figure.
    RunLongFrame(2);
    RunFrames(1);
    EXPECT_THAT(events, ElementsAre("Start"));
}

TEST_F(Animation, ThePlayerRestartsOnlyAClipThatHasEnded) {
    auto& player = Animate<ClipPlayer>();
    // Hit lasts 60 frames, so the calls during them change nothing and the 61st starts it again.
    // If each call restarted it, Start would fill the log.
    for (int frame = 0; frame < 61; ++frame) {
        player.Play("Hit");
        RunFrames(1);
    }
    EXPECT_THAT(events, ElementsAre("Start", "Execute", "End", "Start"));
    player.isPaused = true;
    RunSeconds(1);
    EXPECT_THAT(events, SizeIs(4));
}

TEST_F(Animation, ACloneMovesItsOwnRigAndFollowers) {
    auto& original = Animate<ClipPlayer>();
    original.Play("Walk");
    // Makes the follower before the figure is cloned, so that the copy has a tipR of its own to
    // find.
    rig->Follow("tipR");
    Node& copy = Clone(original.node());
    copy.Get<ClipPlayer>().Play("Side");
    RunSeconds(0.5f);
    EXPECT_NEAR(Lift(), 1, 0.001f);
    // The socket rests at 3 and Side lifts it by 3, while the original keeps to Walk's lift of 1.
    EXPECT_NEAR(copy.FindChild("tipR")->Position().y, 6, 0.001f);
}
