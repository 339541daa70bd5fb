/*
 * Runs coroutines across updates. `Start` runs a routine up to its first wait, `Wait::Begin`
 * records in its `RoutineRun` where and when to go on, and `Step` resumes those that are due.
 * Stopping, finishing and throwing only set `hasEnded`; the coroutine's frame is freed when `Step`
 * sweeps the list at its end.
 */
#include "engine/scene/RoutineRunner.h"

#include <limits>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Guard.h"

namespace {

double Reading(Wait::Kind kind) {
    const Engine& engine = Engine::Current();
    switch (kind) {
        case Wait::Kind::Frames: return static_cast<double>(engine.time.update);
        case Wait::Kind::Scaled: return engine.time.now;
        case Wait::Kind::Unscaled: return engine.time.unscaledNow;
        case Wait::Kind::Wall: return engine.clock.Seconds();
        case Wait::Kind::Condition: break;
    }
    return 0;
}

bool IsDue(const RoutineRun& run) {
    if (Engine::Current().time.update < run.earliestUpdate) return false;
    // A condition that throws ends the routine too, since `Step` calls this inside `GuardRun`.
    if (run.wait.kind == Wait::Kind::Condition) return run.wait.condition();
    return Reading(run.wait.kind) >= run.deadline - FrameTime::tolerance;
}

/// Ends the routine and logs the fault when `action` throws.
template <class Action>
void GuardRun(RoutineRun& run, Action action) {
    try {
        action();
    } catch (...) {
        run.hasEnded = true;
        Log::Error("routine of {}: {}", run.owner ? run.owner->Describe() : "the engine", CurrentFault());
    }
}

}  // namespace

void Wait::Begin(RoutineRun& run, std::coroutine_handle<> waiting) {
    run.resumeAt = waiting;
    // `Frames(3)` begun in update 10 gets deadline 13. The earliest update, 11, holds back even a
    // wait so short that its deadline has already come.
    run.earliestUpdate = Engine::Current().time.update + 1;
    // A wait of no time is for the next update, even one that a pause later in this update takes time back from.
    run.deadline = amount > 0 ? Reading(kind) + amount : -std::numeric_limits<double>::infinity();
    // Moved last, as the deadline is worked out from this wait. `IsDue` tests the condition from
    // the run.
    run.wait = std::move(*this);
}

bool RoutineHandle::IsRunning() const {
    return Engine::Current().routines.Find(*this) != nullptr;
}

void RoutineHandle::Stop() const {
    // Only a mark: a routine may be stopping itself, and its frame must not be destroyed while it
    // executes.
    if (RoutineRun* run = Engine::Current().routines.Find(*this)) run->hasEnded = true;
}

RoutineHandle StartDetached(Routine routine) {
    return Engine::Current().routines.Start(std::move(routine), nullptr);
}

RoutineHandle RoutineRunner::Start(Routine routine, const Behaviour* owner) {
    // Each run is allocated on its own, so its address holds when `runs` grows. The promise keeps
    // a pointer to it, and the code below uses the reference after the routine may have started
    // others.
    RoutineRun& run = *runs.emplace_back(std::make_unique<RoutineRun>(std::move(routine), ++lastId, owner));
    run.routine.handle.promise().run = &run;
    run.resumeAt = run.routine.handle;
    GuardRun(run, [&] { Resume(run); });
    return {run.id};
}

void RoutineRunner::StopAllOf(const Behaviour& owner) {
    for (const auto& run : runs) {
        if (run->owner == &owner) run->hasEnded = true;
    }
}

void RoutineRunner::Step() {
    // By index: routines start others. Those wait for the next frame anyway.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        GuardRun(run, [&] {
            if (!run.hasEnded && IsDue(run)) Resume(run);
        });
    }
    // Swept after the loop, so that no index shifts and no run is freed while it is being resumed.
    std::erase_if(runs, [](const auto& run) { return run->hasEnded; });
}

RoutineRun* RoutineRunner::Find(RoutineHandle handle) const {
    // The binary search needs ids in rising order: `Start` appends with the next id and `Step`
    // erases without reordering. Ids start at 1, so an empty handle finds nothing.
    const auto found = std::ranges::lower_bound(runs, handle.id, {}, [](const auto& run) { return run->id; });
    return found != runs.end() && (*found)->id == handle.id && !(*found)->hasEnded ? found->get() : nullptr;
}

void RoutineRunner::Resume(RoutineRun& run) {
    // This may be a routine awaited by the outer one. When it ends, control passes straight to its
    // caller, so only the outermost being done ends the run.
    run.resumeAt.resume();
    if (!run.routine.handle.done()) return;
    run.hasEnded = true;
    // Rethrows the fault kept in the promise, for `GuardRun` to log.
    run.routine.await_resume();
}
