/*
 * Runs a tween's clock. Advance adds the frame's time and Seek does the work: it waits out the
 * delay, shows each finished loop at its end, calls the callbacks and shows the moment within the
 * present loop. Callbacks may seek, restart or kill the same tween, so Seek and Rewind raise
 * seekCount, and an outer Seek that sees it changed stops. The memory of timelines is kept in
 * lists by size for reuse.
 */
#include "engine/tween/Timeline.h"

#include <cstddef>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"

namespace tween {

namespace {

constexpr std::size_t blockUnit = alignof(std::max_align_t);

std::size_t UnitsFor(std::size_t size) {
    return (size + blockUnit - 1) / blockUnit;
}

/// By their size in units. Never destroyed, so the blocks stay reachable to the end, as the leak checker wants.
std::vector<std::vector<void*>>& IdleBlocks() {
    static auto* blocks = new std::vector<std::vector<void*>>();
    return *blocks;
}

bool IsBelowUnscaledTweens(Object& target) {
    const auto* behaviour = dynamic_cast<Behaviour*>(&target);
    const Node* node = behaviour ? &behaviour->node() : dynamic_cast<Node*>(&target);
    return node && node->FindInParents<UnscaledTweens>();
}

}  // namespace

void* Timeline::operator new(std::size_t size) {
    std::vector<std::vector<void*>>& idle = IdleBlocks();
    const std::size_t units = UnitsFor(size);
    if (units >= idle.size() || idle[units].empty()) return ::operator new(units * blockUnit);
    void* block = idle[units].back();
    idle[units].pop_back();
    return block;
}

// The destructor is virtual, so the size is that of the actual subclass and the block returns to
// the list it fits.
void Timeline::operator delete(void* memory, std::size_t size) {
    std::vector<std::vector<void*>>& idle = IdleBlocks();
    const std::size_t units = UnitsFor(size);
    if (units >= idle.size()) idle.resize(units + 1);
    idle[units].push_back(memory);
}

double Timeline::TotalSeconds() const {
    return loopCount == endless ? infinity : delay + LoopSeconds() * loopCount;
}

void Timeline::Advance() {
    if (isPaused) return;
    // Decided this late because a new node is often given its parent after its tweens.
    if (!isUnscaled) isUnscaled = IsBelowUnscaledTweens(*target);
    const float delta = *isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    if (delta == 0 && TotalSeconds() > 0) return;

    Seek(elapsed + delta, 0);
    // A callback that restarted the tween has set loopsDone back to 0, so it lives on.
    if (loopsDone == loopCount) Kill();
}

void Timeline::Complete() {
    if (!IsActive() || isCompleting || loopCount == endless) return;
    isCompleting = true;
    Seek(infinity, 0);
    isCompleting = false;
    if (loopsDone == loopCount) Kill();
}

void Timeline::Restart() {
    isPaused = false;
    Rewind(0);
}

void Timeline::Rewind(int shift) {
    if (hasStarted && hasBegun && CanGoOn()) ShowStart(shift);
    elapsed = 0;
    loopsDone = 0;
    hasStarted = false;
    ++seekCount;
}

void Timeline::Seek(double time, int shift) {
    const int thisSeek = ++seekCount;
    const auto isInterrupted = [&] { return !CanGoOn() || seekCount != thisSeek; };
    const auto call = [&](const Tween::Callback& callback) {
        if (callback && !isInterrupted()) callback();
    };

    elapsed = time;
    // Frame times add up with rounding errors; the tolerance lets a loop end in the frame where it
    // is due.
    const double played = time - delay + FrameTime::tolerance;
    if (played < 0 && !hasStarted) return;
    if (!std::exchange(hasStarted, true)) call(onStart);
    if (isInterrupted()) return;
    if (!std::exchange(hasBegun, true)) Begin();

    const int loopsDue = LoopsDueAfter(played);
    // Going back lowers the count without callbacks, which makes them due again on the way
    // forward.
    loopsDone = std::min(loopsDone, loopsDue);
    while (loopsDone < loopsDue && !isInterrupted()) {
        // Going from 0.4 to 2.5 with loops of 1 and no delay, this shows the ends of loops 0 and
        // 1, and the call after the while shows loop 2 at 0.5.
        ShowLoop(loopsDone, LoopSeconds(), shift);
        if (isInterrupted()) return;
        const bool isLast = ++loopsDone == loopCount;
        // The last loop returns before the onStep at the end.
        if (isLast) call(onStep);
        call(onLoop);
        if (isLast) call(onComplete);
        if (!isLast && loop != Loop::Yoyo && !isInterrupted()) ShowStart(shift + ShiftOfLoop(loopsDone));
    }
    if (loopsDone == loopCount || isInterrupted()) return;

    // The tolerance can count a loop a moment early, which would make the time negative.
    ShowLoop(loopsDone, std::max(time - delay - loopsDone * LoopSeconds(), 0.0), shift);
    call(onStep);
}

int Timeline::LoopsDueAfter(double played) const {
    if (played < 0) return 0;
    // An endless tween of no length plays one loop a frame.
    if (LoopSeconds() == 0) return loopCount == endless ? loopsDone + 1 : loopCount;
    const int loops = FloorToInt(played / LoopSeconds());
    return loopCount == endless ? loops : std::min(loops, loopCount);
}

void Timeline::ShowLoop(int index, double time, int shift) {
    const bool isBackward = loop == Loop::Yoyo && index % 2 == 1;
    // Half a second into its second loop of 2 seconds, a yoyo shows 1.5.
    Show(isBackward ? LoopSeconds() - time : time, shift + ShiftOfLoop(index));
}

}  // namespace tween
