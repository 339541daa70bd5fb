/*
 * Passes calls on a tween to the timeline behind it. Settings and controls fetch that timeline
 * through `TimelineRef`, and `Living` then drops it unless it can go on and is of the right kind.
 * Plain settings go through `Set`, which stores one field and gives back a tween of the same
 * timeline for chaining. `From` and `SetEnd` call the timeline instead, since they change several
 * of its fields together.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/ValueTimeline.h"

using tween::Timeline;
using tween::ValueTimeline;

namespace {

/// Null when the tween is over or of another kind.
template <class Kind = Timeline>
Kind* Living(const Ref<Timeline>& timeline) {
    return timeline && timeline->CanGoOn() ? dynamic_cast<Kind*>(timeline.Get()) : nullptr;
}

// `Kind` is deduced from the class that declares the field, so `&ValueTimeline::ease` skips a
// timeline without a value of its own, while `&Timeline::delay` fits them all.
template <class Kind, class Field, class Value>
Tween Set(const Ref<Timeline>& timeline, Field Kind::* field, Value&& value) {
    if (Kind* living = Living<Kind>(timeline)) living->*field = std::forward<Value>(value);
    return Tween(timeline);
}

}  // namespace

Tween::Tween(Ref<Timeline> timeline) : pointer(timeline.Get()), handle(timeline.Handle()) {}

Ref<Timeline> Tween::TimelineRef() const {
    // The handle is asked first, because the bare pointer may outlive its timeline.
    return handle.IsAlive() ? Ref(pointer) : nullptr;
}

Tween Tween::From(tween::Amount start) const {
    if (auto* living = Living<ValueTimeline>(TimelineRef())) living->SetStart(start.components);
    return *this;
}

// Only a flag: `ValueTimeline::Begin` adds the start to the end, so this has to be set before
// then.
Tween Tween::Relative() const {
    return Set(TimelineRef(), &ValueTimeline::isRelative, true);
}

Tween Tween::BySpeed() const {
    return Set(TimelineRef(), &ValueTimeline::isBySpeed, true);
}

Tween Tween::Eased(Ease ease) const {
    return Set(TimelineRef(), &ValueTimeline::ease, ease);
}

Tween Tween::Delay(float seconds) const {
    return Set(TimelineRef(), &Timeline::delay, std::max(seconds, 0.0f));
}

Tween Tween::Loops(int count, Loop loop) const {
    // A negative count becomes endless and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
    Set(TimelineRef(), &Timeline::loopCount, count < 0 ? tween::endless : std::max(count, 1));
    return Set(TimelineRef(), &Timeline::loop, loop);
}

Tween Tween::Unscaled(bool isUnscaled) const {
    return Set(TimelineRef(), &Timeline::isUnscaled, isUnscaled);
}

Tween Tween::Named(std::string_view name) const {
    return Set(TimelineRef(), &Timeline::name, name);
}

Tween Tween::OnStart(Callback callback) const {
    return Set(TimelineRef(), &Timeline::onStart, std::move(callback));
}

Tween Tween::OnStep(Callback callback) const {
    return Set(TimelineRef(), &Timeline::onStep, std::move(callback));
}

Tween Tween::OnLoop(Callback callback) const {
    return Set(TimelineRef(), &Timeline::onLoop, std::move(callback));
}

Tween Tween::OnComplete(Callback callback) const {
    return Set(TimelineRef(), &Timeline::onComplete, std::move(callback));
}

bool Tween::IsActive() const {
    return TimelineRef() && TimelineRef()->IsActive();
}

float Tween::Progress() const {
    // An empty tween reports 1 as well, like one that has ended.
    return IsActive() ? TimelineRef()->Progress() : 1;
}

void Tween::Kill() const {
    if (auto* living = Living(TimelineRef())) living->Kill();
}

void Tween::Complete() const {
    if (auto* living = Living(TimelineRef())) living->Complete();
}

void Tween::Pause() const {
    Set(TimelineRef(), &Timeline::isPaused, true);
}

void Tween::Play() const {
    Set(TimelineRef(), &Timeline::isPaused, false);
}

void Tween::Restart() const {
    if (auto* living = Living(TimelineRef())) living->Restart();
}

void Tween::SetEnd(tween::Amount end) const {
    if (auto* living = Living<ValueTimeline>(TimelineRef())) living->SetEnd(end.components);
}
