#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text/RichText.h"

class QuadBatch;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// Whatever decides where the letters go.
struct TextFormat {
    float size = 28;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    /// Breaks lines at spaces to stay within the box's width.
    bool wraps = false;
    /// Above 0, text that does not fit its box shrinks, at most down to this size.
    float leastSize = 0;
    /// Times the size.
    float lineHeight = 1.15f;

    bool operator==(const TextFormat&) const = default;
};

/// Whatever does not. Changing it costs nothing.
struct TextPaint {
    /// Its alpha also fades the outline, coloured spans and sprites.
    Color color;
    Color outlineColor = Color::Hex(0x1D1B3A);
    /// Times the usual outline (7.5% of the size, at least 2 units, heavier below), up to about 1.5; 0 for none.
    float outline = 1;
    float grayscale = 0;
};

/// Rich text placed in a box, with y up. Works without a graphics device. The work is done when a result is asked for,
/// and only if something has changed; a new size or box reads no markup and allocates nothing.
class TextLayout {
public:
    /// A visible character or sprite.
    struct Piece {
        /// An index into the text's symbols.
        int symbol = 0;
        /// The left end of its baseline.
        Vec2 origin;
        float size = 0;
        /// As wide as its advance and as high as its line.
        Rect cell;
    };

    /// Exactly what was set.
    const std::string& Text() const { return text; }
    void SetText(std::string_view markup);
    const TextFormat& Format() const { return format; }
    void SetFormat(const TextFormat& newFormat);
    /// Text may overflow it. An empty box is a point to align to, which neither wraps nor shrinks.
    void SetBox(const Rect& newBox);
    /// Keeps room for a text of so many characters on as many lines, which then allocates nothing: for a label that
    /// shows one text after another.
    void Reserve(std::size_t characters, std::size_t lineCount);

    /// Around all lines, as placed.
    Rect Extent() const;
    /// The room that the text needs at its full size, with lines broken at `width` if the format wraps.
    Vec2 PreferredSize(float width = infinity) const;
    int LineCount() const;
    /// In reading order.
    std::span<const Piece> Pieces() const;
    /// The id of the link under the point; empty when there is none.
    std::string_view LinkAt(Vec2 point) const;

    void Draw(QuadBatch& batch, const TextPaint& paint = {}) const;

private:
    struct Line {
        std::size_t begin = 0, end = 0;
        float width = 0;
        float size = 0;
    };

    static Vec2 InlineEms(Sprite sprite);

    const RichText& Parsed() const;
    void Arrange() const;
    float FittingScale() const;
    Vec2 BreakLines(float width, float scale) const;
    Line NextLine(std::size_t& index, float width, float scale) const;
    void PlaceLine(const Line& line, float top, float scale) const;
    float SizeOf(std::size_t index, float scale) const;
    float AdvanceOf(std::size_t index, float scale) const;

    std::string text;
    TextFormat format;
    Rect box;

    mutable bool isParsed = true;
    mutable bool isArranged = false;
    mutable RichText parsed;
    mutable std::vector<Line> lines;
    mutable std::vector<Piece> pieces;
    mutable Rect extent;
    mutable int lineCount = 0;
};
