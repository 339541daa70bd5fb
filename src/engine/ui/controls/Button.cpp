/*
 * Runs a button's handlers and squashes its picture. A press and a release only stamp the time in
 * `squash`; the depth is worked out from the clock when the picture is walked, so no frame hook is
 * needed. Taps and calls from code both go through `Click`, which runs the bound handlers before
 * the listeners.
 */
#include "engine/ui/controls/Button.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/CanvasWalk.h"

namespace {

constexpr Vec2 pressedShrink{0.04f, 0.09f};
/// In canvas units, so that a whole row or card does not lurch.
constexpr float mostShrink = 12;
constexpr float pressSeconds = 0.05f;
constexpr float reboundSeconds = 0.25f;

}  // namespace

void Button::Click() {
    if (!IsLive() || !IsInteractable()) return;
    // By index and by copy: a handler may bind more.
    for (std::size_t i = 0, count = bound.size(); i < count; ++i) std::function<void()>{bound[i]}();
    onClick.Raise();
}

Rect Button::TouchRect() const {
    const Rect& bounds = rect().LocalRect();
    if (!IsInteractable()) return bounds;
    // Half of what is missing goes on each side: with a least size of 68, a picture of 40 by 100
    // grows by 14 to the left and right and by nothing in height.
    const Vec2 growth = glm::max(leastTouchSize - bounds.Size(), 0.0f) / 2.0f;
    return {bounds.min - growth, bounds.max + growth};
}

void Button::OnDisable() {
    if (shieldsUncovered) Service<Ui>().ShieldUncovered(ScreenMapping::Of(node()).ToScreen(rect().LocalRect()));
}

void Button::OnPress(Vec2) {
    *squash = {true, Time::UnscaledNow()};
}

void Button::OnRelease() {
    *squash = {false, Time::UnscaledNow()};
}

float Button::SquashDepth() const {
    // Before the first press `since` is minus infinity, which makes the elapsed time infinite and
    // the depth 0.
    const float elapsed = Time::UnscaledNow() - squash->since;
    if (squash->isPressed) return Clamp01(elapsed / pressSeconds);
    if (elapsed >= reboundSeconds) return 0;
    const float share = elapsed / reboundSeconds;
    // A fading swing: it passes 0 at a third of the rebound and is at -1/3 after two thirds, where
    // the picture is a little larger than at rest.
    return (1 - share) * std::cos(share * 1.5f * pi);
}

void Button::Enter(UiScope& scope) const {
    const float depth = squashes && scope.isPicture ? SquashDepth() : 0;
    if (depth == 0) return;
    const Rect& bounds = rect().LocalRect();
    // At 600 units wide, 12 / 600 = 0.02 is below 0.04, so the width shrinks by 12 units, not 24.
    // The inner `max` keeps an empty rectangle from dividing by zero.
    const Vec2 scale = 1.0f - glm::min(pressedShrink, mostShrink / glm::max(bounds.Size(), 1.0f)) * depth;
    // The shift makes up for scaling about the node's origin, so that the centre of the rectangle
    // stays in place.
    scope.matrix = scope.matrix * Compose({bounds.Center() * (1.0f - scale), 0}, Quat(), {scale, 1});
}
