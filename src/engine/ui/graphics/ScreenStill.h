#pragma once

#include "engine/ui/Widget.h"

/// At its place in a canvas's order, keeps what the screen holds by then, in every picture: a still of the screen for a
/// `ScreenStill` to show once this is gone.
class KeepsScreen final : public Widget {
public:
    KeepsScreen() { ForgoFrameHooks(); }

private:
    void Draw(QuadBatch& batch, const UiScope& scope) override;
};

/// Lays the still that a `KeepsScreen` kept last over the whole screen at its alpha, or nothing if none is kept. The
/// still is let go at the first picture that neither keeps nor shows it.
class ScreenStill final : public Widget {
public:
    ScreenStill() { ForgoFrameHooks(); }

    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = newAlpha; }

private:
    void Draw(QuadBatch& batch, const UiScope& scope) override;

    float alpha = 1;
};
