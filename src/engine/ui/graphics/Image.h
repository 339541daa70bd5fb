#pragma once

#include "engine/render/sprites/QuadBatch.h"
#include "engine/ui/Widget.h"

/// Fills its rectangle with a sprite, nine-sliced if that has borders, or without one with a plain or rounded shape.
/// It catches taps unless `catchesTaps` is cleared, also at alpha 0.
class Image final : public Widget {
public:
    /// Which part `FillAmount` leaves. A shape or nine-slice sprite gets shorter and keeps its ends; others are cut.
    enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

    struct Edge {
        float width = 0;
        Color color;
    };

    /// Used while there is no sprite. With a radial fill it is a disc, or a ring as thick as its stroke.
    std::optional<RoundedShape> shape;
    /// A line inside a shape's edge.
    Edge edge;
    /// How much whiter the upper half of a shape is, whatever its colour.
    float gloss = 0;
    /// Makes a vertical gradient; the image's alpha fades it too.
    std::optional<Color> bottomColor;
    /// Fits a sprite without borders into the rectangle instead of stretching it.
    bool keepsAspect = false;
    float borderScale = 1;
    /// Above 0, the sprite repeats at this many times its size.
    float tileScale = 0;
    FillFrom fillFrom = FillFrom::Left;
    /// Where a radial fill begins, in degrees clockwise from the top.
    float fillStart = 0;
    /// 1 adds light instead of covering.
    float additive = 0;
    /// Hides the screen while a scene is made ready behind it. While it is more than half opaque, the labels behind it
    /// cannot be read, and `UiSurvey` leaves them out.
    bool isCurtain = false;

    explicit Image(Sprite sprite = {}, Color color = {});

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite newSprite) { sprite = newSprite; }
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    float Grayscale() const { return grayscale; }
    void SetGrayscale(float amount) { grayscale = amount; }
    float FillAmount() const { return fillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }
    /// In tiles.
    Vec2 TileOffset() const { return tileOffset; }
    void SetTileOffset(Vec2 offset) { tileOffset = offset; }

private:
    void Draw(QuadBatch& batch, const UiScope& scope) override;
    void DrawRadial(QuadBatch& batch, const Rect& box, const Paint& paint) const;
    void DrawLinear(QuadBatch& batch, const Rect& box, const Paint& paint) const;
    void DrawShape(QuadBatch& batch, const Rect& box, const Paint& paint) const;
    /// As shares of the whole.
    Rect FilledPart() const;

    Sprite sprite;
    Color color;
    float grayscale = 0;
    float fillAmount = 1;
    Vec2 tileOffset;
};
