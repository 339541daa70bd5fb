#include "engine/ui/controls/ScrollView.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"

namespace {

/// The share of its speed that the content keeps after coasting for a second.
constexpr float speedKept = 0.1f;
constexpr float restingSpeed = 4;
/// A finger that stops a list this fast does not mean the button that happens to be under it.
constexpr float rushingSpeed = 200;
constexpr float restingDistance = 0.05f;
constexpr float springSeconds = 0.1f;
/// How quickly the speed that a lift would give follows the finger's, a second.
constexpr float velocityResponse = 25;
constexpr float rubberStiffness = 0.55f;
/// In the view's units: a little less than a row of most lists, so that a notch never skips one.
constexpr float wheelStep = 120;

/// How far content follows a finger that has pulled it beyond its end: ever less, and never by the view's length.
float Rubber(float pulled, float viewLength) {
    if (viewLength <= 0) return 0;
    return std::copysign(viewLength * (1 - 1 / (std::abs(pulled) * rubberStiffness / viewLength + 1)), pulled);
}

}  // namespace

void ScrollView::OnPress(Vec2 point) {
    if (content) *motion = {.isHeld = true, .grip = point, .offsetAtGrip = Offset(), .lastOffset = Offset()};
}

void ScrollView::OnDrag(Vec2 point) {
    if (!motion->isHeld || !content) return;
    const Rect range = Range();
    // Content that was caught beyond its end must not jump.
    const Vec2 low = glm::min(range.min, motion->offsetAtGrip), high = glm::max(range.max, motion->offsetAtGrip);
    const Vec2 wanted = motion->offsetAtGrip + point - motion->grip;
    const Vec2 allowed = glm::clamp(wanted, low, high);
    Vec2 offset = Offset();
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrolls(axis)) offset[axis] = allowed[axis] + Rubber(wanted[axis] - allowed[axis], rect().Size()[axis]);
    }
    SetOffset(offset);
}

void ScrollView::OnRelease() {
    motion->isHeld = false;
    if (!coasts) motion->velocity = {};
}

bool ScrollView::InterceptPress() {
    if (motion->isHeld) return false;
    return Length(std::exchange(motion->velocity, {})) > rushingSpeed;
}

bool ScrollView::TakeWheel(Vec2 steps) {
    if (!scrollsVertically && steps.x == 0) steps.x = -steps.y;
    const bool takes = (scrollsHorizontally && steps.x != 0) || (scrollsVertically && steps.y != 0);
    if (!content || !takes) return false;
    const Rect range = Range();
    Vec2 offset = Offset();
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrolls(axis))
            offset[axis] = std::clamp(offset[axis] - steps[axis] * wheelStep, range.min[axis], range.max[axis]);
    }
    // A finger that is still down goes on from here, and the content stops coasting.
    motion->offsetAtGrip += offset - Offset();
    motion->lastOffset = offset;
    motion->velocity = {};
    SetOffset(offset);
    return true;
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    if (!motion->isHeld) {
        if (Time::UnscaledDelta() > 0) Coast(Time::UnscaledDelta());
        return;
    }
    // The finger moves only where a frame reads the input, in its first update: its speed is taken over the frame.
    const float seconds = Time::UnscaledFrameDelta();
    if (seconds <= 0 || std::exchange(motion->trackedInFrame, Time::FrameCount()) == Time::FrameCount()) return;
    TrackVelocity(seconds);
}

void ScrollView::SetOffset(Vec2 offset) {
    content->node().SetLocalPosition({offset, content->node().LocalPosition().z});
}

Rect ScrollView::Range() const {
    const Vec2 scale = content->node().LocalScale();
    const Rect& view = rect().LocalRect();
    const Vec2 size = glm::max(content->Size() * scale, view.Size());
    const Vec2 highest = view.min + size * content->Pivot();
    return {highest - (size - view.Size()), highest};
}

float ScrollView::Position(int axis) const {
    Service<Ui>().UpdateLayout();
    const Rect range = Range();
    const float length = range.Size()[axis];
    return length > 0 ? (range.max[axis] - Offset()[axis]) / length : content->Pivot()[axis];
}

void ScrollView::SetPosition(int axis, float position) {
    Service<Ui>().UpdateLayout();
    const Rect range = Range();
    Vec2 offset = Offset();
    offset[axis] = range.max[axis] - position * range.Size()[axis];
    // A finger that is still down goes on from here.
    motion->offsetAtGrip += offset - Offset();
    motion->lastOffset[axis] = offset[axis];
    motion->velocity[axis] = 0;
    SetOffset(offset);
}

void ScrollView::TrackVelocity(float seconds) {
    const Vec2 moved = Offset() - std::exchange(motion->lastOffset, Offset());
    // A long frame takes the finger's last speed, and no more.
    motion->velocity = Lerp(motion->velocity, moved / seconds, std::min(velocityResponse * seconds, 1.f));
}

void ScrollView::Coast(float seconds) {
    const Rect range = Range();
    Vec2 offset = Offset();
    const Vec2 rest = glm::clamp(offset, range.min, range.max);
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = motion->velocity[axis];
        if (!Scrolls(axis)) {
            speed = 0;
        } else if (std::abs(offset[axis] - rest[axis]) > restingDistance) {
            offset[axis] = SmoothDamp(offset[axis], rest[axis], speed, springSeconds, seconds);
        } else if (std::abs(speed) > restingSpeed) {
            speed *= std::pow(speedKept, seconds);
            offset[axis] += speed * seconds;
        } else {
            speed = 0;
            offset[axis] = rest[axis];
        }
    }
    SetOffset(offset);
}
