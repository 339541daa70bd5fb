/*
 * Turns a finger's pull or the stick keys into one pair of axes, which both write through `Push`.
 * The finger goes first: while it holds the stick `FollowKeys` does nothing, and after a lift the
 * keys are read anew. `Release` clears the state for both.
 */
#include "engine/ui/controls/Joystick.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"

namespace {

/// A share of the radius, so that a tap with a trembling finger is no step.
constexpr float deadZone = 0.08f;

}  // namespace

void Joystick::Release() {
    // Only a finger moves the base, so only after one is there a saved place to go back to.
    if (std::exchange(hold->hasFinger, false) && base) base->SetAnchoredPosition(hold->restingPlace);
    hold->hasMoved = false;
    Push({});
}

void Joystick::OnCreate() {
    Service<Ui>().onStickKeys.Subscribe(*this, &Joystick::FollowKeys);
}

void Joystick::OnPress(Vec2 point) {
    // This comes before the resting place is saved, so that a base still drawn away by an earlier
    // hold is put back first.
    Release();
    hold->hasFinger = true;
    if (base) hold->restingPlace = base->AnchoredPosition();
    CenterOn(point);
}

void Joystick::OnDrag(Vec2 point) {
    if (!hold->hasFinger) return;
    const Vec2 pull = ClampLength(point - hold->center, radius);
    // Within the radius this gives the old centre again. With a radius of 60 and a finger 100 to
    // the right, the pull is 60 and the centre moves 40 after the finger.
    CenterOn(point - pull);
    Push(Length(pull) > deadZone * radius ? pull / radius : Vec2(0));
}

void Joystick::OnRelease() {
    if (!hold->hasFinger) return;
    Release();
    FollowKeys();
}

void Joystick::FollowKeys() {
    if (!IsLive() || hold->hasFinger) return;
    const Vec2 keys = Service<Ui>().StickKeys();
    keys == Vec2(0) ? Release() : Push(ClampLength(keys, 1));
}

void Joystick::Push(Vec2 axes) {
    hold->axes = axes;
    if (knob) knob->SetAnchoredPosition(axes * radius);
    if (axes != Vec2(0) && !std::exchange(hold->hasMoved, true)) onDragStart.Raise();
}

void Joystick::CenterOn(Vec2 point) {
    hold->center = point;
    if (base) base->node().SetLocalPosition({point - base->LocalRect().Center(), 0});
}
