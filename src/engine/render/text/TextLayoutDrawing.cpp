#include "engine/render/sprites/QuadBatch.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/TextLayout.h"
#include "engine/scene/Engine.h"

namespace {

using Kind = QuadBatch::Vertex::Kind;

constexpr float outlineShare = 0.075f;
constexpr float leastOutline = 2;
/// Tiny text would drown in the least outline.
constexpr float largestOutlineShare = 0.12f;
/// How much further the outline reaches below a letter, times its width.
constexpr float dropShare = 0.8f;
/// Room for the edge to fade, in ems.
constexpr float edgeRoom = 0.05f;

float OutlineEms(float size, float weight) {
    const float usual = std::clamp(leastOutline / size, outlineShare, largestOutlineShare);
    return std::min(usual * weight, GlyphAtlas::reach - edgeRoom);
}

/// Dark text stands on a light ground, where a span's bright colour must be deepened to be read.
Color ColorOf(const RichText::Symbol& symbol, Color textColor) {
    constexpr Color deepen{0.72f, 0.78f, 0.78f, 1};
    if (!symbol.color) return textColor.WithAlpha(1);
    const bool isDarkText = std::max({textColor.r, textColor.g, textColor.b}) < 0.5f;
    return isDarkText ? *symbol.color * deepen : *symbol.color;
}

/// The letter itself when `outline` is 0.
void DrawGlyph(QuadBatch& batch, const TextLayout::Piece& piece, char32_t code, float outline, const Paint& paint) {
    const Glyph& glyph = Font::Get().GlyphOf(code);
    if (glyph.bounds.IsEmpty()) return;
    const GlyphAtlas::Cell cell = Service<GlyphAtlas>().Locate(glyph);
    const float drop = outline * dropShare;
    const Rect ems{glyph.bounds.min - (outline + edgeRoom) - Vec2(0, drop), glyph.bounds.max + (outline + edgeRoom)};
    const auto toUv = [&](Vec2 point) { return cell.uv.min + (point - cell.ems.min) / GlyphAtlas::sheetEms; };

    const QuadBatch::Vertex pattern{.shape = {cell.uv.min, cell.uv.max},
                                    .detail = {outline, drop},
                                    .kind = outline > 0 ? Kind::GlyphOutline : Kind::Glyph};
    batch.DrawRect(pattern, {piece.origin + ems.min * piece.size, piece.origin + ems.max * piece.size},
                   {toUv(ems.min), toUv(ems.max)}, paint);
}

}  // namespace

void TextLayout::Draw(QuadBatch& batch, const TextPaint& paint) const {
    if (paint.color.a <= 0) return;
    const auto faded = [&](Color color) {
        return Paint{.color = color.WithAlpha(color.a * paint.color.a), .grayscale = paint.grayscale};
    };

    // All outlines come first, or each would cut into the letter before it.
    for (const Piece& piece : Pieces()) {
        const RichText::Symbol& symbol = parsed.symbols[piece.symbol];
        if (paint.outline <= 0 || symbol.sprite) continue;
        DrawGlyph(batch, piece, symbol.code, OutlineEms(piece.size, paint.outline), faded(paint.outlineColor));
    }
    for (const Piece& piece : pieces) {
        const RichText::Symbol& symbol = parsed.symbols[piece.symbol];
        if (symbol.sprite) {
            const Vec2 center{piece.cell.Center().x, piece.origin.y + piece.size * Font::capHeight / 2};
            const Vec2 half = InlineEms(symbol.sprite) * (piece.size / 2);
            batch.DrawSprite(symbol.sprite, {center - half, center + half}, faded(colors::white));
        } else {
            DrawGlyph(batch, piece, symbol.code, 0, faded(ColorOf(symbol, paint.color)));
        }
    }
}
