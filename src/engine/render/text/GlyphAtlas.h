#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/Texture.h"
#include "engine/render/text/Font.h"

/// A sheet of the letters drawn so far, each as the distance to its edge in ems, positive inside. One picture of a
/// letter thus serves every size and every width of outline. A service.
class GlyphAtlas {
public:
    static constexpr float pixelsPerEm = 64;
    /// Has room for the whole font.
    static constexpr Vec2 sheetPixels{2048, 1024};
    static constexpr Vec2 sheetEms{sheetPixels.x / pixelsPerEm, sheetPixels.y / pixelsPerEm};
    /// How far around a letter distances are known, in ems.
    static constexpr float reach = 0.22f;

    /// Both rectangles run from the middle of the cell's first pixel to that of its last.
    struct Cell {
        /// From the glyph's origin.
        Rect ems;
        Rect uv;
    };

    /// Needs no graphics device.
    Cell Locate(const Glyph& glyph);
    /// Fills in the cells that are new, or all after a lost context.
    const Texture& Prepare();

private:
    struct Entry {
        const Glyph* glyph;
        PixelSize corner;
        PixelSize size;
        Cell cell;
    };

    void Add(const Glyph& glyph);

    std::vector<Entry> entries;
    std::vector<std::optional<std::size_t>> entryOfGlyph;
    std::size_t filledCount = 0;
    PixelSize nextCorner;
    int rowHeight = 0;
    Texture texture;
};
