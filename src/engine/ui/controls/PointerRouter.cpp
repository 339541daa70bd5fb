/*
 * Keeps a record for each finger that is down and turns its moves into calls on the control it
 * holds. `Press` picks that control, `Move` may hand the finger to one further up the tree, and
 * `Lift` applies the last move, ends the press and then decides whether it was a click. `Cancel`
 * is where records are removed. A press that no control took stays on record as stray, so that a
 * later move can still find it one.
 */
#include "engine/ui/controls/PointerRouter.h"

#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasWalk.h"

namespace {

/// In canvas units: a finger that has moved less is still tapping.
constexpr float dragThreshold = 12;

Control* ControlAbove(const Control& control) {
    return Control::Holding(control.node().Parent());
}

// Gives none where a group forbids an answer, so a press there is recorded as stray.
Control* ControlOf(const UiHit& hit) {
    return hit.widget && hit.isInteractable ? Control::Holding(&hit.widget->node()) : nullptr;
}

Vec2 PointIn(const Control& control, Vec2 pixel) {
    return ScreenMapping::Of(control.node()).ToLocal(pixel).value_or(Vec2(0));
}

}  // namespace

void PointerRouter::Press(int id, Vec2 pixel) {
    Cancel(id);
    const UiHit hit = ui.HitTest(pixel);
    Control* control = ControlOf(hit);
    // The walk goes on after a control has said yes, so the outermost one that intercepts wins.
    // Asking has an effect of its own: a coasting `ScrollView` stops.
    for (Control* above = control ? ControlAbove(*control) : nullptr; above; above = ControlAbove(*above)) {
        if (above->InterceptPress()) control = above;
    }
    if (control && (IsHeld(*control) || ui.IsShielded(pixel))) control = nullptr;
    // A control that is not interactable still holds the finger without being told of it, and a
    // drag can then pass to a list above.
    const bool isPressing = control && control->IsInteractable();
    fingers.push_back({.id = id, .start = pixel, .control = control, .isPressing = isPressing, .isStray = !control});
    if (isPressing) control->OnPress(PointIn(*control, pixel));
    if (hit.reachesWorld) ui.onPressOnWorld.Raise(pixel);
}

void PointerRouter::Move(int id, Vec2 pixel) {
    Finger* finger = Find(id);
    if (finger && finger->isStray) return OfferStray(*finger, pixel);
    if (!finger || !finger->control) return;
    // From canvas units to pixels: on a screen with two pixels to a unit, 12 becomes 24.
    const float threshold = dragThreshold * Service<Screen>().size.x / canvasSpace::width;
    if (!finger->isDragging && Distance(pixel, finger->start) > threshold) OfferDrag(*finger, pixel);

    // Read again here, since `OfferDrag` may just have given the finger to another control.
    Control* control = finger->control.Get();
    if (control && control->IsLive() && finger->isPressing) control->OnDrag(PointIn(*control, pixel));
}

void PointerRouter::Lift(int id, Vec2 pixel) {
    if (const Finger* stray = Find(id); stray && stray->isStray) return Cancel(id);
    Move(id, pixel);
    const Finger* finger = Find(id);
    if (!finger) return;
    // This copy outlives the record that `Cancel` erases. It is tested again below because
    // `OnRelease` runs in between.
    const Ref<Control> control = finger->isPressing ? finger->control : nullptr;
    Cancel(id);
    if (!control || !control->IsInteractable() || ControlOf(ui.HitTest(pixel)) != control.Get()) return;
    if (!control->AnswersClicks() || ui.TakeFramesTap()) control->OnClick(PointIn(*control, pixel));
}

void PointerRouter::Cancel(int id) {
    const Finger* found = Find(id);
    if (!found) return;
    // Copied and erased before `OnRelease` is called, so that a handler which comes back to the
    // router finds this finger gone.
    const Finger finger = *found;
    std::erase_if(fingers, [id](const Finger& each) { return each.id == id; });
    if (finger.control && finger.isPressing) finger.control->OnRelease();
}

PointerRouter::Finger* PointerRouter::Find(int id) {
    const auto found = std::ranges::find(fingers, id, &Finger::id);
    return found == fingers.end() ? nullptr : &*found;
}

bool PointerRouter::IsHeld(const Control& control) const {
    return std::ranges::any_of(fingers, [&](const Finger& finger) { return finger.control.Get() == &control; });
}

void PointerRouter::OfferDrag(Finger& finger, Vec2 pixel) {
    Control* const pressed = finger.control.Get();
    Control* taker = pressed;
    while (taker && !(taker->IsInteractable() && taker->TakesDrag(pixel - finger.start))) taker = ControlAbove(*taker);
    // `isDragging` stays false here, so the next move beyond the threshold makes the offer again.
    if (!taker || (taker != pressed && IsHeld(*taker))) return;
    finger.isDragging = true;
    if (taker == pressed) return;

    // The old holder hears of a release only if it had been told of the press.
    if (std::exchange(finger.isPressing, true)) pressed->OnRelease();
    finger.control = taker;
    // Pressed where the finger came down, not where it is now, so that the way to the threshold
    // counts in the drag that `Move` sends next.
    taker->OnPress(PointIn(*taker, finger.start));
}

// As if it had come down on the control, where it did come down, and moved from there. So only once what caught it
// there has gone: a drag begun on a popup's frame and drawn out over the ground is no walk.
void PointerRouter::OfferStray(Finger& finger, Vec2 pixel) {
    Control* control = ControlOf(ui.HitTest(finger.start));
    if (!control || !control->TakesStrayFinger() || !control->IsInteractable() || IsHeld(*control)) return;
    // As it already counts as dragging, `OfferDrag` will not pass it on. `isStray` falls back to
    // false, so later moves take the usual path.
    finger = {.id = finger.id, .start = finger.start, .control = control, .isPressing = true, .isDragging = true};
    control->OnPress(PointIn(*control, finger.start));
    control->OnDrag(PointIn(*control, pixel));
}
