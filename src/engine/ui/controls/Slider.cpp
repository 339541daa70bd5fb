/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. Drags,
 * new ranges and calls from code all go through `SetValue`, which redraws and raises the event
 * only when the allowed value differs from the old one.
 */
#include "engine/ui/controls/Slider.h"

void Slider::SetParts(Ref<UiRect> newFill, Ref<UiRect> newHandle) {
    fill = newFill;
    handle = newHandle;
    Show();
}

void Slider::SetValue(float wanted) {
    // Written so that NaN gives the minimum, and a maximum below the minimum does no harm.
    float allowed = wanted > min ? std::min(wanted, max) : min;
    if (hasWholeNumbers) allowed = std::nearbyint(allowed);
    if (std::exchange(value, allowed) == allowed) return;
    Show();
    onValueChanged.Raise(value);
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValue(value);
    // `SetValue` returns early if the value still fits, yet its share may have changed: 5 in 0 to
    // 10 is 0.5, in 0 to 20 it is 0.25.
    Show();
}

void Slider::SetWholeNumbers(bool isWhole) {
    hasWholeNumbers = isWhole;
    SetValue(value);
}

void Slider::OnDrag(Vec2 point) {
    const UiRect* part = handle ? handle.Get() : fill.Get();
    // The anchors set in `Show` are shares of the part's parent, so the finger is measured along
    // that parent too.
    const UiRect& track = part ? UiRect::Of(*part->node().Parent()) : rect();
    const float x = track.node().InverseTransformPoint(node().TransformPoint({point, 0})).x;
    SetValue(Lerp(min, max, InverseLerp(track.LocalRect().min.x, track.LocalRect().max.x, x)));
}

void Slider::Show() {
    if (fill) fill->SetAnchors({0, 0}, {Share(), 1});
    if (handle) handle->SetAnchors({Share(), 0.5f}, {Share(), 0.5f});
}
