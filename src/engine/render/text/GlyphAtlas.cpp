/*
 * Packs glyph cells into one sheet in rows, from left to right, and fills them with signed
 * distances. Locating a glyph only reserves its cell and computes coordinates; the pixels are
 * worked out when the texture is next prepared. The entries keep all that is needed to fill the
 * sheet again.
 */
#include "engine/render/text/GlyphAtlas.h"

#include <span>
#include <utility>

namespace {

// The nearest edge gives the distance and the winding number the sign, so overlapping contours of
// one direction still count as inside. The outline must be closed.
float DepthInside(std::span<const Font::Edge> outline, Vec2 point) {
    float nearest = infinity;
    int winding = 0;
    for (const auto& [from, to] : outline) {
        const Vec2 along = to - from;
        const Vec2 offset = point - from;
        const float share = Clamp01(Dot(offset, along) / SquaredLength(along));
        nearest = std::min(nearest, SquaredLength(offset - along * share));

        // One end counts as on the row and the other does not, so a corner shared by two edges is
        // not counted twice. It also keeps level edges from the division by `along.y`.
        const bool spansRow = (from.y <= point.y) != (to.y <= point.y);
        if (spansRow && offset.x < along.x * offset.y / along.y) winding += along.y > 0 ? 1 : -1;
    }
    return winding != 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
}

/// FreeType's own distance fields take ten times as long.
std::vector<float> DistanceField(const Glyph& glyph, Vec2 firstPoint, PixelSize size) {
    const std::vector<Font::Edge> outline = Font::Get().Outline(glyph);
    std::vector<float> field;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            field.push_back(DepthInside(outline, firstPoint + Vec2(x, y) / GlyphAtlas::pixelsPerEm));
        }
    }
    return field;
}

}  // namespace

GlyphAtlas::Cell GlyphAtlas::Locate(const Glyph& glyph) {
    if (glyph.index >= entryOfGlyph.size()) entryOfGlyph.resize(glyph.index + 1);
    std::optional<std::size_t>& entry = entryOfGlyph[glyph.index];
    if (!entry) {
        // Taken before the call, as this is the index that the new entry gets.
        entry = entries.size();
        Add(glyph);
    }
    return entries[*entry].cell;
}

void GlyphAtlas::Add(const Glyph& glyph) {
    const Vec2 span = glm::ceil((glyph.bounds.Size() + 2 * reach) * pixelsPerEm);
    // One pixel more, because the span runs between pixel middles. A glyph of 0.5 by 0.7 ems spans
    // 61 by 73 pixels, and its cell is 62 by 74.
    const PixelSize size = PixelSize(span) + 1;
    if (nextCorner.x + size.x > ToInt(sheetPixels.x)) nextCorner = {0, nextCorner.y + std::exchange(rowHeight, 0)};

    const Vec2 firstPoint = glyph.bounds.min - reach;
    const Vec2 firstPixel = Vec2(nextCorner) + 0.5f;
    const Cell cell{{firstPoint, firstPoint + span / pixelsPerEm},
                    {firstPixel / sheetPixels, (firstPixel + span) / sheetPixels}};
    // Only the glyph's address is kept, so it must outlive the atlas.
    entries.push_back({&glyph, nextCorner, size, cell});
    nextCorner.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
}

const Texture& GlyphAtlas::Prepare() {
    if (!texture.IsReady()) {
        texture.Create(sheetPixels, nullptr, {.format = PixelFormat::RFloat16});
        filledCount = 0;
    }
    for (; filledCount < entries.size(); ++filledCount) {
        const Entry& entry = entries[filledCount];
        texture.Update(entry.corner, entry.size, DistanceField(*entry.glyph, entry.cell.ems.min, entry.size).data());
    }
    return texture;
}
