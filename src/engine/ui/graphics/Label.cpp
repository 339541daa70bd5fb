/*
 * Keeps a text layout and its node's rectangle in step both ways. Changes of text, format or fit
 * go through Refit, which may resize the rectangle to the text; drawing and measuring go through
 * Placed, which first gives the layout the rectangle as it is now.
 */
#include "engine/ui/graphics/Label.h"

namespace {
/// Sizes that differ by rounding alone must not set off another layout pass.
constexpr float fitTolerance = 0.01f;
}  // namespace

Label::Label(std::string_view text, const TextFormat& format, const TextPaint& paint) : paint(paint) {
    ForgoFrameHooks();
    layout.SetFormat(format);
    layout.SetText(text);
}

void Label::SetText(std::string_view text) {
    // Setting the same text again ends here, with no new layout and no refit.
    if (text == Text()) return;
    layout.SetText(text);
    Refit();
}

void Label::SetFormat(const TextFormat& format) {
    layout.SetFormat(format);
    Refit();
}

void Label::SetFontSize(float size) {
    TextFormat format = Format();
    format.size = size;
    SetFormat(format);
}

void Label::SetFit(Fit newFit, float margin) {
    fit = newFit;
    fitMargin = margin;
    Refit();
}

void Label::SetOutline(float weight, Color color) {
    paint.outline = weight;
    paint.outlineColor = color;
}

std::optional<Vec2> Label::FirstGlyphEdge() const {
    const auto pieces = Placed().Pieces();
    if (pieces.empty()) return std::nullopt;
    return Vec2(pieces.front().cell.min.x, pieces.front().cell.Center().y);
}

float Label::ShownSize() const {
    const auto pieces = Placed().Pieces();
    return pieces.empty() ? 0 : pieces.front().size;
}

void Label::Draw(QuadBatch& batch, const UiScope& scope) {
    TextPaint shown = paint;
    shown.color.a *= scope.alpha;
    shown.grayscale = scope.grayscale;
    if (shown.color.a <= 0 || Text().empty()) return;
    // Outlines and inline sprites reach beyond the letters' own box.
    if (!scope.IsClippedAway(Insets::All(-FontSize() / 2).Shrink(TextExtent()))) Placed().Draw(batch, shown);
}

// With a preferred width of 90 and a margin of 5 the rectangle becomes 100 wide. OnResized leads
// here as well, and a width that already matches within the tolerance is not set again.
void Label::Refit() {
    if (fit == Fit::Width) {
        const float width = layout.PreferredSize().x + 2 * fitMargin;
        if (std::abs(width - rect().Width()) > fitTolerance) rect().SetWidth(width);
    } else if (fit == Fit::Height) {
        // Measured at the rectangle's present width, so a change of that width can call for
        // another height.
        const float height = layout.PreferredSize(rect().Width()).y;
        if (std::abs(height - rect().Height()) > fitTolerance) rect().SetHeight(height);
    }
}

const TextLayout& Label::Placed() const {
    layout.SetBox(rect().LocalRect());
    return layout;
}
