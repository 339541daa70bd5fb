#pragma once

#include "engine/ui/Widget.h"

/// Fades, greys or disables its node and everything below it together.
class CanvasGroup final : public Widget {
public:
    /// When false, the controls below still block taps but do not answer them.
    bool isInteractable = true;
    /// When false, taps pass through everything below.
    bool blocksTaps = true;

    CanvasGroup() { ForgoFrameHooks(); }

    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = newAlpha; }
    float Grayscale() const { return grayscale; }
    void SetGrayscale(float amount) { grayscale = amount; }

private:
    void Enter(UiScope& scope) const override {
        scope.alpha *= Clamp01(alpha);
        scope.grayscale = std::max(scope.grayscale, grayscale);
        scope.isInteractable &= isInteractable;
        scope.catchesTaps &= blocksTaps;
    }

    float alpha = 1;
    float grayscale = 0;
};
