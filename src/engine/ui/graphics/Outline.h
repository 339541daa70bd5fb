#pragma once

#include "engine/render/sprites/QuadBatch.h"
#include "engine/ui/Widget.h"

/// A rounded frame around the outside of its node's rectangle, to mark what is chosen.
class Outline final : public Widget {
public:
    /// What it leaves out of the rectangle, such as a sprite's shadow.
    Insets insets;

    /// `radius` is that of the corners it goes round.
    Outline(Color color, float distance, float radius) : color(color), distance(distance), radius(radius) {
        ForgoFrameHooks();
    }

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    /// How far it reaches out.
    float Distance() const { return distance; }
    void SetDistance(float newDistance) { distance = newDistance; }

private:
    void Draw(QuadBatch& batch, const UiScope& scope) override {
        if (distance <= 0) return;
        batch.DrawRounded(Insets::All(-distance).Shrink(insets.Shrink(rect().LocalRect())),
                          {.radius = radius + distance, .stroke = distance},
                          {.color = color.WithAlpha(color.a * scope.alpha), .grayscale = scope.grayscale});
    }

    Color color;
    float distance;
    float radius;
};
