/*
 * Runs the game frame by frame: the time since the last frame is split into updates, and each goes
 * through physics steps, behaviour hooks, routines and the work registered for the phases in a
 * fixed order. Behaviours join the hook lists on creation and drop out as the lists are walked.
 * Destruction asked for with DestroyLater is carried out at the end of an update, and what was
 * destroyed stays in the graveyard until that pass is over, as hooks may still be running on it.
 */
#include "engine/scene/Engine.h"

#include <cmath>
#include <limits>

#include "engine/scene/Guard.h"

namespace {

/// After a longer stall the game slows down instead of leaping.
constexpr double longestFrameSeconds = 0.25;
/// A longer frame is played as several even updates, so that timers, cooldowns and spawning keep their rates on a
/// slow device: a gun whose cooldown ends between two updates fires at the next one.
constexpr double longestUpdateSeconds = 1.0 / 30;

int CountDescendants(const Node& node) {
    int count = node.ChildCount();
    for (const Node* child : node.Children()) count += CountDescendants(*child);
    return count;
}

}  // namespace

Engine::Engine(Clock& clock, std::uint64_t seed)
    : clock(clock),
      random(seed),
      cosmeticRandom(~seed),
      lastClockSeconds(clock.Seconds()),
      top(new Node()),
      prototypes(new Node()) {
    if (current) throw std::logic_error("only one engine can run at a time");
    current = this;
    top->isActive = true;
}

// Nodes go before services, as their last hooks may still use them. Services go in reverse order
// of being added, so a later one can rely on an earlier one to its end.
Engine::~Engine() {
    // The youngest root first, so that a world ends while the managers it talks to are still there.
    while (top->ChildCount() > 0) DestroyNow(*top->children.back());
    routines.Clear();
    graveyard.clear();
    prototypes.reset();
    for (auto& phase : phases) phase.clear();
    while (!services.empty()) {
        OwnedService service = std::move(services.back());
        services.pop_back();
        // The slot is cleared only after this, so the service can still be found through it while
        // it is being destroyed.
        service.object.reset();
        *service.slot = nullptr;
    }
    current = nullptr;
}

void Engine::Frame() {
    const double seconds = clock.Seconds();
    const double elapsed = std::min(seconds - std::exchange(lastClockSeconds, seconds), longestFrameSeconds);
    time.unscaledFrameDelta = static_cast<float>(elapsed);
    ++time.frame;
    // A frame of 0.05 s gives 1.5, so two updates of 0.025 s; the longest, 0.25 s, gives eight.
    // The tolerance keeps rounding from adding an update to a frame that just fits, and a frame of
    // no length still gets one.
    const int updates = std::max(1, static_cast<int>(std::ceil(elapsed / longestUpdateSeconds - FrameTime::tolerance)));
    // Input is read in the first update only, so the others of the same frame do not take it in
    // again.
    for (int update = 0; update < updates; ++update) Update(elapsed / updates, update == 0);
    Run(Phase::Commit);
}

void Engine::Update(double elapsed, bool readsInput) {
    AdvanceTime(elapsed);
    time.isInUpdate = true;
    Run(Phase::SceneChange);
    if (readsInput) Run(Phase::Input);
    RunPhysicsSteps();
    Run(Phase::Interpolation);
    RunHooks(frameHooks, Behaviour::Frame, &Behaviour::OnFrame);
    routines.Step();
    Run(Phase::Tweens);
    Run(Phase::Animation);
    RunHooks(lateFrameHooks, Behaviour::LateFrame, &Behaviour::OnLateFrame);
    Run(Phase::Cameras);
    Run(Phase::Effects);
    Run(Phase::Layout);
    RunDestruction();
    time.isInUpdate = false;
}

void Engine::Quit() {
    for (const Ref<Behaviour>& behaviour : top->FindAllInChildren<Behaviour>()) {
        // The reference is tested again at its turn, since an earlier hook may have destroyed this
        // behaviour.
        if (behaviour && behaviour->isCreated) behaviour->Call(&Behaviour::OnQuit);
    }
    Run(Phase::Commit);
}

void Engine::On(Phase phase, std::function<void()> work) {
    phases[static_cast<int>(phase)].push_back(std::move(work));
}

int Engine::NodeCount() const {
    return CountDescendants(*top);
}

void Engine::AddService(std::shared_ptr<void> object, void*& serviceSlot) {
    if (serviceSlot) throw std::logic_error("a service was provided twice");
    serviceSlot = object.get();
    services.push_back({std::move(object), &serviceSlot});
}

void Engine::Enlist(Behaviour& behaviour) {
    // It joins all three lists whatever it overrides; RunHooks later drops it from those it has no
    // use for.
    for (auto* list : {&physicsStepHooks, &frameHooks, &lateFrameHooks}) list->emplace_back(behaviour);
}

void Engine::AdvanceTime(double elapsed) {
    const double scaled = elapsed * time.scale;
    time.unscaledDelta = static_cast<float>(elapsed);
    time.delta = static_cast<float>(scaled);
    time.unscaledNow += elapsed;
    time.now += scaled;
    time.physicsBacklog += scaled;
    ++time.update;
}

void FrameTime::Pause() {
    scale = 0;
    // Within an update the time was already advanced, so it is taken back and the rest of the
    // update sees no time pass. The backlog stops at zero because physics steps may have used part
    // of it by then.
    if (!isInUpdate) return;
    now -= delta;
    physicsBacklog = std::max(0.0, physicsBacklog - delta);
    delta = 0;
}

void Engine::Run(Phase phase) {
    for (const auto& work : phases[static_cast<int>(phase)]) Guarded("frame", work);
}

void Engine::RunFirstFrames() {
    // By index: first frames create more behaviours, and those get theirs in the same pass.
    for (std::size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
        if (Behaviour* behaviour = awaitingFirstFrame[i].Get()) behaviour->RunFirstFrame();
    }
    awaitingFirstFrame.clear();
}

void Engine::RunHooks(std::vector<Ref<Behaviour>>& list, Behaviour::Hook kind, void (Behaviour::*hook)()) {
    RunFirstFrames();
    // Drops the dead and those without this hook as it goes, keeping the order of creation.
    const std::size_t count = list.size();
    // Entries to keep are moved forward over dropped ones. Those that hooks add meanwhile lie
    // beyond `count`: they are not called in this pass and survive the erase. With five entries,
    // one dead, and one added, `kept` ends at 4 and only index 4 is erased, so the new one takes
    // its place.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = list[i].Get();
        if (!behaviour) continue;
        if (behaviour->isLive && behaviour->hasHadFirstFrame) behaviour->Call(hook);
        // Read after the call, because a hook that is not overridden sets its bit during it.
        if (!(behaviour->unusedHooks & kind)) list[kept++] = list[i];
    }
    list.erase(list.begin() + kept, list.begin() + count);
}

void Engine::RunPhysicsSteps() {
    constexpr double step = 0.02;
    static_assert(static_cast<float>(step) == Time::physicsStep);
    RunFirstFrames();
    // A backlog of 0.05 s gives two steps and leaves 0.01 s for a later update. The scale is
    // tested each time, so a pause during a step prevents the next one.
    while (time.scale > 0 && time.physicsBacklog >= step - FrameTime::tolerance) {
        time.physicsBacklog -= step;
        time.isInPhysicsStep = true;
        RunHooks(physicsStepHooks, Behaviour::PhysicsStep, &Behaviour::OnPhysicsStep);
        Run(Phase::Steering);
        Run(Phase::Simulation);
        Run(Phase::Contacts);
        time.isInPhysicsStep = false;
    }
}

void Engine::DestroyLater(Node& node, float delay) {
    // Or-ed in, so that a later request with a delay does not undo an immediate one.
    node.isDestroyPending |= delay <= 0;
    sentences.push_back({.node = node, .due = DueAfter(delay)});
}

void Engine::DestroyLater(Behaviour& behaviour, float delay) {
    sentences.push_back({.behaviour = behaviour, .due = DueAfter(delay)});
}

double Engine::DueAfter(float delay) const {
    // No delay is this update's end, even if a pause in it takes time back.
    return delay > 0 ? time.now + delay : -std::numeric_limits<double>::infinity();
}

void Engine::DestroyNow(Node& node) {
    if (node.isFinished) return;
    // The hooks run first, while the tree is whole and still attached; only then is it retired and
    // detached.
    node.FinishTree();
    node.RetireTree();
    node.Detach();
    graveyard.emplace_back(&node);
}

void Engine::DestroyNow(Behaviour& behaviour) {
    if (behaviour.isFinished) return;
    behaviour.Finish();
    behaviour.Retire();
    std::erase(behaviour.owner->behaviours, &behaviour);
    graveyard.emplace_back(&behaviour);
}

void Engine::RunDestruction() {
    // By index: destruction hooks destroy more.
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        // A copy, since a destruction hook may add a sentence and move the list's storage.
        const Sentence sentence = sentences[i];
        if (sentence.due > time.now + FrameTime::tolerance) continue;
        ::DestroyNow(sentence.node);
        ::DestroyNow(sentence.behaviour);
    }
    // Sentences not yet due stay, unless their target is already gone.
    std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.node && !sentence.behaviour; });
    graveyard.clear();
}
