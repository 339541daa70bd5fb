#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/controls/Control.h"

/// A value in a range, shown from left to right by a fill and a handle. Not interactable, it is a progress bar.
class Slider final : public Control {
public:
    /// Whenever the value really changes, also from code.
    Event<float> onValueChanged;
    /// When the finger that pressed or dragged it is lifted, with the value it left.
    Event<float> onReleased;

    Slider() { ForgoFrameHooks(); }

    /// The fill stretches and the handle moves across their own parents. Either may be null.
    void SetParts(Ref<UiRect> newFill, Ref<UiRect> newHandle = nullptr);
    Ref<UiRect> Fill() const { return fill; }

    float Value() const { return value; }
    /// Clamped to the range.
    void SetValue(float wanted);
    /// From 0 to 1; 0 when the range is a single value.
    float Share() const { return InverseLerp(min, max, value); }

    float Max() const { return max; }
    // Each of these clamps the value anew.
    void SetMax(float newMax) { SetRange(min, newMax); }
    void SetRange(float newMin, float newMax);
    void SetWholeNumbers(bool isWhole);

private:
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    void OnRelease() override { onReleased.Raise(value); }
    bool TakesDrag(Vec2) const override { return true; }
    void Show();

    Ref<UiRect> fill;
    Ref<UiRect> handle;
    float min = 0;
    float max = 1;
    float value = 0;
    bool hasWholeNumbers = false;
};
