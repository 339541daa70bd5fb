#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"

/// One character's shape, in ems from the left end of its baseline, with y up.
struct Glyph {
    /// Its number in the font.
    unsigned index = 0;
    float advance = 0;
    /// Empty for a space.
    Rect bounds;
};

/// The game's one typeface. It never changes, so one serves the whole process.
class Font {
public:
    /// The height of capitals and digits, in ems.
    static constexpr float capHeight = 0.7f;

    struct Edge {
        Vec2 from, to;
    };

    /// Throws `AssetError` when the baked font cannot be read.
    static const Font& Get();
    ~Font();

    /// A character that the font lacks gives its question mark.
    const Glyph& GlyphOf(char32_t code) const;
    /// What to add to the advance of `left` when `right` follows.
    float Kerning(const Glyph& left, const Glyph& right) const;
    /// The closed outlines as short straight edges.
    std::vector<Edge> Outline(const Glyph& glyph) const;

private:
    struct Face;

    Font();

    std::unique_ptr<Face> face;
    std::map<char32_t, Glyph> glyphs;
};
