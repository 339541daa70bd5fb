/*
 * Turns a list of steps into one tween sequence whenever the node is enabled, and stops it when
 * the node is disabled. `Begin` sets a step's start state and returns its tween, which `OnEnable`
 * appends to the sequence. The completion event comes from a separate routine with its own timer,
 * not from the sequence, so the two can end at different times.
 */
#include "game/ui/widgets/UIAnimation.h"

#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

void UIAnimation::OnEnable() {
    // Raised before `Delay` has passed, and also for an empty list, which still starts the
    // completion timer below.
    OnStart.Raise();
    Start(WaitAndTrigger());
    if (Animations.empty()) return;

    const tween::Sequence steps(*this);
    // `Begin` runs for each step while the list is being built, so the start states are applied
    // now and not at each step's turn. Where steps set the same property, the last one's start is
    // what shows until playing begins.
    for (const AnimatedProperties& step : Animations)
        steps.Append(Begin(step).Eased(step.EaseType)).Wait(step.LoopDelay);
    // Loop settings are read from this step alone; those of earlier steps have no effect.
    const AnimatedProperties& last = Animations.back();
    *sequence = steps.Loops(last.LoopCount, last.LoopType).Delay(Delay).Unscaled(IgnoreTimeScale);
}

void UIAnimation::ForceDisable() {
    sequence->Kill();
    // Also ends the wait for completion, so `OnComplete` is not raised for a run that is stopped
    // early.
    StopAllRoutines();
}

Routine UIAnimation::WaitAndTrigger() {
    // With a delay of 0.5 and a duration of 1 the event comes after 1.5 seconds, even if three
    // steps take 3 seconds and more to play.
    co_await Seconds(Delay + Duration);
    OnComplete.Raise();
}

Tween UIAnimation::Begin(const AnimatedProperties& step) const {
    Node& piece = node();
    const Vec3 start = step.start.As<Vec3>();
    const Vec3 end = step.end.As<Vec3>();
    switch (step.type) {
        case UIAnimationType::Scale: piece.SetLocalScale(start); return tween::Scale(piece, end, Duration);
        case UIAnimationType::Position:
            // A node with a `UiRect` moves by its anchored position, in two dimensions, so the z
            // of start and end is dropped. Other nodes use their local position.
            if (UiRect* rect = piece.Find<UiRect>()) {
                rect->SetAnchoredPosition(Vec2(start));
                return tween::AnchoredMove(rect, Vec2(end), Duration);
            }
            piece.SetLocalPosition(start);
            return tween::LocalMove(piece, end, Duration);
        case UIAnimationType::Fade: return BeginFade(step);
        case UIAnimationType::Rotate:
            piece.SetEulerAngles(start);
            return tween::Rotate(piece, end, Duration,
                                 step.useShortestRotation ? tween::Turn::Shortest : tween::Turn::AsWritten);
        case UIAnimationType::PunchScale:
            piece.SetLocalScale(start);
            return tween::PunchScale(piece, end, Duration, step.punching);
        case UIAnimationType::PunchRotation:
            piece.SetEulerAngles(start);
            return tween::PunchRotation(piece, end, Duration, step.punching);
        case UIAnimationType::PunchPosition:
            piece.SetLocalPosition(start);
            return tween::PunchPosition(piece, end, Duration, step.punching);
    }
    return {};
}

/// Of several things that can fade, only the last waits for its turn; the others fade at once.
Tween UIAnimation::BeginFade(const AnimatedProperties& step) const {
    Tween last;
    const auto fade = [&](auto* widget) {
        // A node need not have every kind of widget; a missing one is skipped.
        if (!widget) return;
        widget->SetAlpha(step.start.As<float>());
        last = tween::Fade(widget, step.end.As<float>(), Duration);
    };
    fade(node().Find<Image>());
    fade(node().Find<Label>());
    // Comes last, so a canvas group, when there is one, is the part whose fade takes its place in
    // the sequence. With none of the three, an empty tween is returned.
    fade(node().Find<CanvasGroup>());
    return last;
}
