/*
 * Moves one value from a start to an end. `Begin` settles both ends and the duration, then `Show`
 * turns the loop's time into eased progress and writes the value. `SetEnd` relies on the progress
 * that `Show` last stored.
 */
#include "engine/tween/ValueTimeline.h"

#include "engine/scene/Engine.h"
#include "engine/tween/Runner.h"

namespace tween {

void ValueTimeline::SetStart(Vec4 value) {
    start = value;
    hasStart = true;
    Write(start);
}

// Halfway from 0 to 10, a new end of 20 moves the start to -10, so the value stays 5.
void ValueTimeline::SetEnd(Vec4 value) {
    // The start moves so that the way to the new end passes through the present value at the present progress.
    if (shownProgress < 1) start += (end - value) * (shownProgress / (1 - shownProgress));
    end = value;
    isRelative = false;
}

void ValueTimeline::Begin() {
    if (!hasStart) start = Read().components;
    if (isRelative) end += start;
    PlanWay();
    // Until here `seconds` holds the speed: 10 units at speed 5 take 2 seconds.
    if (isBySpeed) seconds = seconds > 0 ? WayLength() / seconds : 0;
}

float ValueTimeline::WayLength() const {
    const Vec4 way = end - start;
    // A single number fills all four components, so a way of 3 has to count as 3, not as the
    // length of (3, 3, 3).
    const bool isSingleNumber = way == Vec4(way.x);
    return isSingleNumber ? std::abs(way.x) : Length(Vec3(way));
}

Vec4 ValueTimeline::ValueAt(float progress) const {
    return progress == 1 ? end : LerpUnclamped(start, end, progress);
}

void ValueTimeline::Show(double time, int shift) {
    // The comparison also catches a duration of 0 before the division.
    shownProgress = time >= LoopSeconds() ? 1 : Eased(ease, static_cast<float>(time / LoopSeconds()));
    const Vec4 value = ValueAt(shownProgress);
    Write(shift == 0 ? value : value + (end - start) * static_cast<float>(shift));
}

Tween Play(std::unique_ptr<Timeline> timeline) {
    return Tween(Service<Runner>().Add(std::move(timeline)));
}

}  // namespace tween
