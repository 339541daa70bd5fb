/*
 * Checks when hooks run, how nodes die, how time passes and what clones, scenes and events do with
 * both. Recorder writes its hooks into the shared list heard, and TakeHeard empties that list, so
 * an expectation covers just what happened since the last call. Ticker counts steps and frames and
 * lets a test run its own code inside a frame. Tests move time themselves, with RunFrames,
 * RunSeconds or clock.Advance followed by engine.Frame; a second of RunSeconds is 60 frames, so
 * counts can be exact.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Transient.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Outlives the single test, so SetUp clears it; entries left by one test would otherwise turn up
// in the next.
std::vector<std::string> heard;

std::vector<std::string> TakeHeard() {
    return std::exchange(heard, {});
}

class Recorder : public Behaviour {
    void Note(const char* hook) { heard.push_back(node().name + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
};

class Ticker : public Behaviour {
public:
    // Does nothing until a test sets it, since calling an empty std::function throws.
    std::function<void()> onFrame = [] {};
    int steps = 0, frames = 0, lateFrames = 0;

private:
    // Checks two rules at each step: the first-frame hook has run before it, and Delta is the
    // fixed step length, whatever the frame took.
    void OnPhysicsStep() override {
        EXPECT_TRUE(HasHadFirstFrame());
        EXPECT_EQ(Time::Delta(), 0.02f);
        ++steps;
    }
    void OnFrame() override {
        ++frames;
        onFrame();
    }
    void OnLateFrame() override { ++lateFrames; }
};

// The hidden child gets its Recorder while still active and is switched off last, yet its create
// hook must not run before somebody switches it on.
const Template family("parent", [](Node& root) {
    root.Add<Recorder>();
    root.AddChild("child").Add<Recorder>();
    Node& hidden = root.AddChild("hidden");
    hidden.Add<Recorder>();
    hidden.SetActive(false);
});

class LifeCycle : public EngineTest {
    void SetUp() override { heard.clear(); }
};

// Children come before their parent in create, enable, first and disable. Quitting goes the other
// way, parent first.
TEST_F(LifeCycle, CreationRunsInsideTheCallAndFirstFramesLater) {
    Node& root = Instantiate(family);
    EXPECT_THAT(TakeHeard(), ElementsAre("child create", "child enable", "parent create", "parent enable"));
    // Two frames run, but the first-frame hook is heard once.
    RunFrames(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("child first", "parent first"));

    // No frame runs between switching this child on and switching the root off, so its first-frame
    // hook is still owed. It comes after the later enable, and for this node alone.
    root.FindChild("hidden")->SetActive(true);
    EXPECT_THAT(TakeHeard(), ElementsAre("hidden create", "hidden enable"));
    root.SetActive(false);
    RunFrames(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("child disable", "hidden disable", "parent disable"));
    root.SetActive(true);
    RunFrames(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("child enable", "hidden enable", "parent enable", "hidden first"));
    engine.Quit();
    EXPECT_THAT(TakeHeard(), ElementsAre("parent quit", "child quit", "hidden quit"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndMayBeRepeated) {
    const Ref<Node> root = Instantiate(family);
    const Ref<Recorder> child = root->Child(0).Get<Recorder>();
    RunFrames(1);
    TakeHeard();

    // The child is asked for on its own and the root twice, yet each is disabled and destroyed
    // once. The hidden child stays silent: without a create it gets no destroy.
    Destroy(child->node());
    Destroy(root);
    Destroy(root);
    // Until the frame ends the tree is whole, but the mark on the root already covers its
    // children.
    EXPECT_EQ(root->ChildCount(), 2);
    EXPECT_TRUE(root->Child(1).IsDestroyPending());
    RunFrames(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("child disable", "child destroy", "parent disable", "parent destroy"));
    EXPECT_FALSE(root);
    EXPECT_THROW(child->node(), DeadReference);

    // The new node may take over the old one's storage, and a reference to the old one must stay
    // dead all the same.
    CreateNode("takes the freed slot");
    EXPECT_FALSE(root);
    EXPECT_EQ(engine.NodeCount(), 1);
}

TEST_F(LifeCycle, APauseHoldsStepsAndDelayedDestructionButNotFrames) {
    const Ref<Ticker> ticker = CreateNode("ticker").Add<Ticker>();
    // Counted in game time: 1 s at full speed, nothing during the pause, then the last 0.5 s at
    // half speed, which takes 60 frames. Hence it lives after 59 of them.
    Destroy(ticker, 1.5f);
    RunSeconds(1);
    EXPECT_EQ(ticker->steps, 50);

    Time::SetScale(0);
    RunSeconds(1);
    // Steps stay at 1 / 0.02 = 50, while both frame hooks run on to 60 + 60 = 120.
    EXPECT_EQ(std::tuple(ticker->steps, ticker->frames, ticker->lateFrames), std::tuple(50, 120, 120));
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_FLOAT_EQ(Time::UnscaledNow(), 2);

    Time::SetScale(0.5f);
    RunFrames(59);
    EXPECT_TRUE(ticker);
    RunFrames(1);
    EXPECT_FALSE(ticker);
    // Destroying a component leaves its node in place.
    EXPECT_EQ(engine.NodeCount(), 1);
}

TEST_F(LifeCycle, APauseTakenDuringAnUpdateHoldsFromItsStart) {
    // As a tap pauses: once the update has counted its time, before its steps, hooks and delayed destruction.
    const Ref<Ticker> ticker = CreateNode("ticker").Add<Ticker>();
    // Due at 0.5 s, which is frame 30, the very one in which the input hook pauses.
    Destroy(ticker, 0.5f);
    // Starts at a value that no update gives, so the 0 found later shows that the frame hook ran
    // during the pause.
    float lastDelta = -1;
    ticker->onFrame = [&] { lastDelta = Time::Delta(); };
    // What the pause ends at once still goes at the update's end.
    const Ref<Node> dismissed = CreateNode("dismissed");
    engine.On(Phase::Input, [&] {
        if (Time::FrameCount() != 30) return;
        Destroy(dismissed);
        Time::SetScale(0);
    });
    RunFrames(30);
    EXPECT_FALSE(dismissed);
    ASSERT_TRUE(ticker);
    // Time has stopped at 29 / 60 = 0.483 s, which holds 24 whole steps; the 25th would fall at
    // 0.5 s.
    EXPECT_EQ(std::tuple(ticker->steps, lastDelta), std::tuple(24, 0.0f));
    EXPECT_NEAR(Time::Now(), 29.0 / 60, 1e-6);

    // One more frame reaches 0.5 s, and the delayed destruction takes place.
    Time::SetScale(1);
    RunFrames(1);
    EXPECT_FALSE(ticker);

    // From inside a physics step, the steps left in the frame wait for the pause to end. A fifth of a second runs six
    // updates, of one step and then two.
    int steps = 0;
    engine.On(Phase::Simulation, [&] {
        // The second step is the first of two in the second update, so the pause has to hold back
        // the other one as well as the steps of the four updates after it.
        if (++steps == 2) Time::SetScale(0);
    });
    clock.Advance(0.2);
    engine.Frame();
    EXPECT_EQ(steps, 2);
}

TEST_F(LifeCycle, ALongFrameRunsEvenUpdatesAfterOneReadingOfInputAndAStallIsCut) {
    struct Case {
        // How far the clock moves before the single call of Frame.
        double seconds;
        // An update covers at most 1/30 s: 0.2 s takes 6 of them, and 0.25 s, which is 7.5 times
        // that, takes 8 of 0.03125 s each.
        int updates;
        /// Of game time.
        double played;
    };
    const Ref<Ticker> ticker = CreateNode("ticker").Add<Ticker>();
    int inputs = 0, commits = 0;
    engine.On(Phase::Input, [&] { ++inputs; });
    engine.On(Phase::Commit, [&] { ++commits; });
    std::vector<float> deltas;
    ticker->onFrame = [&] { deltas.push_back(Time::Delta()); };
    // Gets the ticker's first frame over before the counting starts.
    RunFrames(1);
    for (const Case& frame : {Case{1.0 / 60, 1, 1.0 / 60}, Case{1.0 / 30, 1, 1.0 / 30}, Case{0.2, 6, 0.2},
                              Case{0.1, 3, 0.1}, Case{2, 8, 0.25}}) {
        SCOPED_TRACE(frame.seconds);
        const int steps = ticker->steps;
        const double now = Time::Now();
        const std::int64_t frames = Time::FrameCount(), updates = Time::UpdateCount();
        inputs = commits = 0;
        deltas.clear();
        clock.Advance(frame.seconds);
        engine.Frame();
        // Input, commit and the frame count go once per frame, however many updates it holds; the
        // update count follows the updates.
        EXPECT_EQ(std::tuple(inputs, commits, Time::FrameCount() - frames), std::tuple(1, 1, 1));
        EXPECT_EQ(Time::UpdateCount() - updates, frame.updates);
        EXPECT_THAT(deltas, testing::Each(testing::FloatEq(static_cast<float>(frame.played / frame.updates))));
        EXPECT_EQ(std::ssize(deltas), frame.updates);
        EXPECT_NEAR(Time::Now() - now, frame.played, 1e-5);
        // Unscaled time is cut as well: the stall of 2 s reports 0.25 s.
        EXPECT_FLOAT_EQ(Time::UnscaledFrameDelta(), static_cast<float>(frame.played));
        // The physics steps keep their length and fall where the time has reached.
        EXPECT_NEAR(ticker->steps - steps, frame.played / Time::physicsStep, 1);
    }
}

TEST_F(LifeCycle, AHookMayThrowOrDestroyItsOwnNodeAndTheFrameGoesOn) {
    CreateNode("faulty").Add<Ticker>().onFrame = [] { Ref<Node>()->SetActive(false); };
    // An int is no std::exception, so a handler for those alone would let it through.
    CreateNode("odd").Add<Ticker>().onFrame = [] { throw 7; };
    Node& shortLived = CreateNode("short-lived");
    shortLived.Add<Ticker>().onFrame = [&] {
        // The function running here belongs to the Ticker being destroyed, so node and component
        // must stay in memory until the hook returns.
        DestroyNow(shortLived);
        EXPECT_EQ(shortLived.name, "short-lived");
    };
    auto& bystander = CreateNode("bystander").Add<Ticker>();
    RunFrames(1);
    // Neither the two faults nor the destruction may cost this one its frame.
    EXPECT_EQ(bystander.frames, 1);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("Ticker on faulty: followed an empty reference"),
                                                HasSubstr("Ticker on odd: a fault that is no exception")));
}

TEST_F(LifeCycle, APrototypeCanBeReadButNeverLives) {
    // The prototype is a full tree with its active flags, so the search finds three Recorders, or
    // two without the inactive one. It is still no part of the scene and runs no hooks.
    EXPECT_EQ(family.Prototype().FindAllInChildren<Recorder>(Search::IncludeInactive).size(), 3u);
    EXPECT_EQ(family.Prototype().FindAllInChildren<Recorder>().size(), 2u);
    RunFrames(1);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(FindInScene<Recorder>(Search::IncludeInactive), nullptr);
}

// Has one member for each way a clone treats data: a reference out of the tree is kept, references
// into it are turned to the copies, a plain value is copied and a Transient starts afresh.
struct Linked : Behaviour {
    Ref<Node> outside;
    std::vector<Ref<Behaviour>> inside;
    int number = 0;
    Transient<int> runTime;
};

TEST_F(LifeCycle, ACloneHasItsOwnLifeAndItsReferencesPointIntoIt) {
    Node& other = CreateNode("other");
    Node& original = Instantiate(family);
    auto& links = original.Add<Linked>();
    links.outside = other;
    // One points to a component on an inactive child, the other to the component that holds it.
    links.inside = {original.Child(1).Get<Recorder>(), links};
    links.number = 7;
    *links.runTime = 3;
    RunFrames(1);
    TakeHeard();

    Node& copy = Clone(original, {.parent = &other, .position = Vec3(1, 2, 3)});
    const auto& copied = copy.Get<Linked>();
    EXPECT_THAT(TakeHeard(), ElementsAre("child create", "child enable", "parent create", "parent enable"));
    EXPECT_EQ(copied.outside.Get(), &other);
    EXPECT_EQ(copied.inside[0].Get(), copy.Child(1).Find<Recorder>());
    EXPECT_EQ(copied.inside[1].Get(), &copied);
    EXPECT_EQ(std::tuple(copied.number, *copied.runTime), std::tuple(7, 0));
    EXPECT_NE(copy.Id(), original.Id());

    // With the original gone, a reference still tied to it would be dead.
    DestroyNow(original);
    EXPECT_TRUE(copied.inside[0]);
}

TEST_F(LifeCycle, AHeldSceneWaitsAndThenReplacesAllButTheKeptRoots) {
    auto& scenes = Service<Scenes>();
    scenes.Load(scenes.Add(family));
    RunFrames(1);
    const Ref<Recorder> first = FindInScene<Recorder>();
    // The parent is what is kept; the child is watched to see that the tree below comes along.
    const Ref<Node> manager = CreateNode("holder").AddChild("manager");
    scenes.KeepAcrossScenes(*manager->Parent());

    scenes.LoadHeld(scenes.Add({"second", [](Node&) {}}));
    // Five frames pass without the old scene giving way. Once activation is allowed, the next
    // frame swaps them.
    RunFrames(5);
    EXPECT_TRUE(first);
    scenes.AllowActivation();
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(manager);
    EXPECT_EQ(scenes.ActiveIndex(), 1);
    EXPECT_NE(engine.Top().FindChild("second"), nullptr);
}

TEST_F(LifeCycle, NothingEscapesFromATreeThatIsBeingDestroyed) {
    class Runaway : public Behaviour {
        void OnDisable() override {
            // The mark is set before the hook runs, and leaving the parent at this point does not
            // save the node.
            EXPECT_TRUE(node().IsDestroyPending());
            node().SetParent(nullptr);
        }
    };
    Node& root = CreateNode("root");
    const Ref<Runaway> runaway = root.AddChild("child").Add<Runaway>();
    DestroyNow(root);
    EXPECT_FALSE(runaway);
}

TEST_F(LifeCycle, AnEventSurvivesChangesDuringARaiseAndForgetsDeadOwners) {
    Event<int> event;
    Node &a = CreateNode("a"), &b = CreateNode("b"), &c = CreateNode("c");
    event.Subscribe(a, [&](int value) {
        heard.push_back(fmt::format("a{}", value));
        // Needed before the nested raise, which would otherwise call this same handler again
        // without end.
        event.Unsubscribe(a);
        event.Subscribe([](int later) { heard.push_back(fmt::format("new{}", later)); });
        DestroyNow(c);
        event.Raise(value + 1);
    });
    event.Subscribe(b, [](int value) { heard.push_back(fmt::format("b{}", value)); });
    event.Subscribe(c, [](int) { heard.push_back("c"); });
    event.Raise(1);
    // The nested raise finishes first, with b2 and new2, and then the outer one goes on to b1. The
    // new handler misses 1 because it joined after that raise had begun, and c died before its
    // turn.
    EXPECT_THAT(heard, ElementsAre("a1", "b2", "new2", "b1"));
}

}  // namespace
