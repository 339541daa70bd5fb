#pragma once

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Widget.h"

/// Outlined rich text in its node's rectangle; see `RichText` for the markup. It lets taps through. Letters are placed
/// only when they are drawn or measured, so a text may be set in every frame.
class Label final : public Widget {
public:
    /// Which side of the rectangle follows the text, for labels in rows and columns.
    enum class Fit { None, Width, Height };

    explicit Label(std::string_view text = "", const TextFormat& format = {}, const TextPaint& paint = {});

    /// Exactly what was set.
    const std::string& Text() const { return layout.Text(); }
    void SetText(std::string_view text);

    const TextFormat& Format() const { return layout.Format(); }
    void SetFormat(const TextFormat& format);
    float FontSize() const { return Format().size; }
    void SetFontSize(float size);
    /// With `Fit::Width`, the rectangle also leaves `margin` on either side of a centred text, for what is drawn
    /// around it.
    void SetFit(Fit newFit, float margin = 0);

    Color GetColor() const { return paint.color; }
    void SetColor(Color color) { paint.color = color; }
    float Alpha() const { return paint.color.a; }
    void SetAlpha(float alpha) { paint.color.a = alpha; }
    /// `weight` is times the usual outline; 0 for none.
    void SetOutline(float weight, Color color = TextPaint().outlineColor);

    // In the node's own space.
    Rect TextExtent() const { return Placed().Extent(); }
    /// The middle of the first glyph's left edge; empty when there is no glyph.
    std::optional<Vec2> FirstGlyphEdge() const;
    /// The size that the first glyph is drawn at once the text has shrunk to fit; 0 when there is no glyph.
    float ShownSize() const;
    /// The link's id; empty when there is none.
    std::string_view LinkAt(Vec2 point) const { return Placed().LinkAt(point); }

private:
    void Draw(QuadBatch& batch, const UiScope& scope) override;
    void OnResized() override { Refit(); }
    void Refit();
    const TextLayout& Placed() const;

    mutable TextLayout layout;
    TextPaint paint;
    Fit fit = Fit::None;
    float fitMargin = 0;
};
