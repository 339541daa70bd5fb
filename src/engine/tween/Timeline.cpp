#include "engine/tween/Timeline.h"

#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"

namespace tween {

namespace {

bool IsBelowUnscaledTweens(Object& target) {
    const auto* behaviour = dynamic_cast<Behaviour*>(&target);
    const Node* node = behaviour ? &behaviour->node() : dynamic_cast<Node*>(&target);
    return node && node->FindInParents<UnscaledTweens>();
}

}  // namespace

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
    if (loopsDone == loopCount) Kill();
}

void Timeline::Complete() {
    if (!IsActive() || loopCount == endless) return;
    isCompleting = true;
    Seek(infinity, 0);
    Kill();
}

void Timeline::Restart() {
    isPaused = false;
    Rewind();
}

void Timeline::Rewind() {
    if (hasStarted && CanGoOn()) ShowStart();
    elapsed = 0;
    loopsDone = 0;
    hasStarted = false;
    ++seekCount;
}

void Timeline::Seek(double time, int shift) {
    const int thisSeek = ++seekCount;
    const auto isInterrupted = [&] { return !CanGoOn() || seekCount != thisSeek; };
    elapsed = time;
    const double played = time - delay + FrameTime::tolerance;
    if (isInterrupted() || (played < 0 && !hasStarted)) return;

    if (!std::exchange(hasStarted, true)) {
        Call(onStart);
        if (isInterrupted()) return;
    }
    if (!std::exchange(hasBegun, true)) Begin();

    // An endless tween of no length plays one loop a frame.
    const double loopsPlayed = LoopSeconds() > 0      ? played / LoopSeconds()
                               : loopCount == endless ? loopsDone + 1
                                                      : loopCount;
    const int loopsDue = std::clamp(FloorToInt(loopsPlayed), 0, loopCount == endless ? ToInt(infinity) : loopCount);
    loopsDone = std::min(loopsDone, loopsDue);

    while (loopsDone < loopsDue) {
        ShowLoop(loopsDone, LoopSeconds(), shift);
        if (isInterrupted()) return;
        const bool isLast = ++loopsDone == loopCount;
        if (isLast) Call(onStep);
        if (!isInterrupted()) Call(onLoop);
        if (isLast && !isInterrupted()) Call(onComplete);
        if (isInterrupted()) return;
        if (!isLast && loop != Loop::Yoyo) ShowStart();
    }
    if (loopsDone == loopCount) return;

    ShowLoop(loopsDone, std::max(time - delay - loopsDone * LoopSeconds(), 0.0), shift);
    if (!isInterrupted()) Call(onStep);
}

void Timeline::ShowLoop(int index, double time, int shift) {
    const bool isBackward = loop == Loop::Yoyo && index % 2 == 1;
    Show(isBackward ? LoopSeconds() - time : time, loop == Loop::Incremental ? shift + index : shift);
}

void Timeline::Call(const Tween::Callback& callback) const {
    if (callback) callback();
}

}  // namespace tween
