/*
 * Checks calls scheduled with CallAfter: when they run while the game's time is paused or running,
 * and how tags and owners decide whether they run at all. The tests schedule actions that write a
 * name and a time into a shared list, advance the engine by seconds or frames, and compare the
 * list in order. Those times come from the unscaled clock, so a call held back by a pause shows a
 * time later than its own delay.
 */
#include "game/core/TolmoExtensions.h"
#include "game/core/services/AnimationManager.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class Scheduler : public EngineTest {
protected:
    Scheduler() { CreateNode("Scheduler").Add<AnimationManager>(); }

    /// Notes the name and, to a tenth of a second, when it ran.
    std::function<void()> Note(std::string name) {
        // The name is captured by value because the action runs after Note has returned. One
        // decimal hides the overshoot of a frame: 1.02 reads "1.0".
        return [this, name] { ran.push_back(fmt::format("{} {:.1f}", name, Time::UnscaledNow())); };
    }

    Ref<Node> owner = CreateNode("Owner");
    std::vector<std::string> ran;
};

TEST_F(Scheduler, APauseHoldsOnlyScaledCallsThatTakeTime) {
    Time::SetScale(0);
    CallAfter(owner, Note("scaled"), 1);
    CallAfter(owner, Note("real"), 1, {.isTimeScaleDependent = false});
    CallAfter(owner, Note("instant"), 0);
    CallAfter(owner, Note("overdue"), -1);
    // Even a call that is due at once waits for a frame and never runs inside CallAfter.
    EXPECT_TRUE(ran.empty());
    RunSeconds(2);
    Time::SetScale(1);
    RunSeconds(2);
    // Scaled time stands still for the first 2 seconds, so "scaled" starts counting at 2 and runs
    // at 3. Delays of 0 and -1 need no time to pass and run during the pause.
    EXPECT_THAT(ran, ElementsAre("instant 0.0", "overdue 0.0", "real 1.0", "scaled 3.0"));
}

TEST_F(Scheduler, TheFirstDueUnderATagDropsTheOthers) {
    CallAfter(owner, Note("a"), 1, {"t"});
    RunSeconds(0.5f);
    CallAfter(owner, Note("b"), 1, {"t"});
    RunSeconds(0.6f);
    EXPECT_FALSE(IsCallActive("t"));
    RunSeconds(1);
    // "b" would have been due at 1.5, but "a" took the tag with it at 1.0.
    EXPECT_THAT(ran, ElementsAre("a 1.0"));
}

TEST_F(Scheduler, StoppingAndSchedulingRestartsATimer) {
    CallAfter(owner, Note("a"), 1, {"t"});
    CallAfter(owner, Note("untagged"), 1);
    RunSeconds(0.5f);
    StopCall("t");
    // An empty tag matches nothing, so the untagged call still runs.
    StopCall({});
    CallAfter(owner, Note("b"), 1, {"t"});
    RunSeconds(0.75f);
    EXPECT_TRUE(IsCallActive("t"));
    RunSeconds(1);
    // "b" counts its full second from 0.5, when it was scheduled, and "a" stays stopped.
    EXPECT_THAT(ran, ElementsAre("untagged 1.0", "b 1.5"));
}

TEST_F(Scheduler, ACallStoppedInItsOwnFrameIsRevivedByItsTag) {
    CallAfter(owner, Note("stopped"), 1, {"u"});
    StopCall("u");
    EXPECT_FALSE(IsCallActive("u"));

    CallAfter(owner, Note("a"), 1, {"t"});
    StopCall("t");
    CallAfter(owner, Note("b"), 2, {"t"});
    RunSeconds(3);
    // Scheduling "b" revives "a", which is due first and so drops "b".
    EXPECT_THAT(ran, ElementsAre("a 1.0"));
}

// A stopped call keeps its tag's place until it is dropped, so that a tag scheduled meanwhile cannot revive it.
TEST_F(Scheduler, TagsComeAndGoWithoutRevivingOrDroppingEachOthersCalls) {
    CallAfter(owner, Note("stopped"), 1, {"t"});
    StopCall("t");
    CallAfter(owner, Note("v"), 1, {"v"});
    CallAfter(owner, Note("u"), 2, {"u"});
    RunFrames(1);
    EXPECT_FALSE(IsCallActive("t"));
    CallAfter(owner, Note("t again"), 0.5f, {"t"});
    EXPECT_TRUE(IsCallActive("t") && IsCallActive("u") && IsCallActive("v"));
    RunSeconds(3);
    EXPECT_THAT(ran, ElementsAre("t again 0.5", "v 1.0", "u 2.0"));
    EXPECT_FALSE(IsCallActive("t") || IsCallActive("u") || IsCallActive("v"));
}

TEST_F(Scheduler, ACallCannotRenewItsOwnTagButCanStopALaterOne) {
    const auto action = [this] {
        // This joins the tag of the call that is running and is dropped with it. The untagged call
        // below survives, but waits for the next frame despite its zero delay.
        CallAfter(owner, Note("renewed"), 0, {"t"});
        CallAfter(owner, Note("next frame"), 0);
        StopCall("u");
    };
    CallAfter(owner, Note("first"), 0);
    CallAfter(owner, action, 0, {"t"});
    CallAfter(owner, Note("stopped"), 0, {"u"});
    CallAfter(owner, Note("last"), 0);
    RunFrames(1);
    EXPECT_THAT(ran, ElementsAre("first 0.0", "last 0.0"));
    RunFrames(1);
    EXPECT_THAT(ran, ElementsAre("first 0.0", "last 0.0", "next frame 0.0"));
}

TEST_F(Scheduler, OnlyTheLossOfARecordedOwnerSilencesACall) {
    Node& hidden = CreateNode("Hidden");
    hidden.SetActive(false);
    CallAfter(hidden, Note("inactive"), 1);
    CallAfter(owner, Note("bound"), 1, {"t"});
    CallAfter(owner, Note("free"), 1, {.isOwnerDependent = false});
    DestroyNow(owner);
    // The owner is already gone here, so none is recorded and its absence cannot silence the call.
    CallAfter(owner, Note("already gone"), 1);
    RunSeconds(0.5f);
    // A call whose owner is lost keeps its tag active until it is due, then ends without running.
    EXPECT_TRUE(IsCallActive("t"));
    RunSeconds(1);
    EXPECT_FALSE(IsCallActive("t"));
    EXPECT_THAT(ran, ElementsAre("inactive 1.0", "free 1.0", "already gone 1.0"));
}

TEST_F(Scheduler, CooldownsBelongToOneObjectAndWord) {
    // A call without an action serves as a plain timer, read through its tag.
    CallAfter(owner, nullptr, 1, {.tag = {*owner, "reload"}});
    RunSeconds(0.5f);
    // The word is compared by its text: a separate string finds the call made with a literal.
    EXPECT_TRUE(IsCallActive({*owner, std::string("reload")}));
    EXPECT_FALSE(IsCallActive({*owner, "proc"}));
    EXPECT_FALSE(IsCallActive({CreateNode("Other"), "reload"}));
    EXPECT_FALSE(IsCallActive("reload"));
    RunSeconds(0.6f);
    EXPECT_FALSE(IsCallActive({*owner, "reload"}));
}

TEST_F(Scheduler, AFaultyCallIsLoggedOnceAndTheRestRun) {
    CallAfter(owner, [] { throw std::runtime_error("broken"); }, 0);
    CallAfter(owner, Note("next"), 0);
    RunFrames(3);
    // Three frames give one error, so a call that throws is not tried again.
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(testing::HasSubstr("broken")));
    EXPECT_THAT(ran, ElementsAre("next 0.0"));
}

}  // namespace
