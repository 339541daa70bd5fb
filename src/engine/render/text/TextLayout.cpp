/*
 * Breaks parsed text into lines, shrinks it if asked to, and places each visible symbol in a box.
 * Setters only mark what is out of date; the getters arrange on demand, and parsing happens on the
 * way when the text has changed. Arranging finds a scale, breaks the lines at that scale and then
 * places them from the top down. `lines` is working memory shared by all measuring, whereas the
 * pieces, the extent and the line count are results that last until the next arranging.
 */
#include "engine/render/text/TextLayout.h"

#include <utility>

#include "engine/render/text/Font.h"

namespace {

/// Between an inline sprite and its neighbours, both sides together, in ems.
constexpr float spriteGap = 0.12f;
/// Outlines eat into the font's own narrow space.
constexpr float extraSpace = 0.05f;
constexpr int fittingSteps = 7;
/// Lets text fit a box that was made from its own preferred size.
constexpr float fitTolerance = 0.01f;

/// How much of the room that is left over lies before the text.
template <class Align>
float ShareBefore(Align align) {
    // Rests on the order of the enumerators: left or top is 0, the middle 0.5, right or bottom 1.
    return static_cast<float>(align) / 2;
}

float LimitOf(float boxSide) {
    // A side of 0 sets no limit, which is why a box that is a point neither wraps nor shrinks
    // text.
    return boxSide > 0 ? boxSide + fitTolerance : infinity;
}

}  // namespace

void TextLayout::SetText(std::string_view markup) {
    if (text == markup) return;
    text = markup;
    isParsed = isArranged = false;
}

void TextLayout::SetFormat(const TextFormat& newFormat) {
    // Stores the new format either way and compares it with the old one.
    if (std::exchange(format, newFormat) != newFormat) isArranged = false;
}

void TextLayout::SetBox(const Rect& newBox) {
    if (std::exchange(box, newBox) != newBox) isArranged = false;
}

void TextLayout::Reserve(std::size_t characters, std::size_t lineCount) {
    text.reserve(characters);
    parsed.symbols.reserve(characters);
    pieces.reserve(characters);
    lines.reserve(lineCount);
}

Rect TextLayout::Extent() const {
    Arrange();
    return extent;
}

Vec2 TextLayout::PreferredSize(float width) const {
    // Overwrites `lines` but leaves an arranged layout intact, since that no longer reads them.
    return BreakLines(LimitOf(width), 1);
}

int TextLayout::LineCount() const {
    Arrange();
    return lineCount;
}

std::span<const TextLayout::Piece> TextLayout::Pieces() const {
    Arrange();
    return pieces;
}

std::string_view TextLayout::LinkAt(Vec2 point) const {
    const Piece* previous = nullptr;
    for (const Piece& piece : Pieces()) {
        const int link = parsed.symbols[piece.symbol].link;
        Rect cell = piece.cell;
        // The spaces within a link belong to it.
        if (previous && parsed.symbols[previous->symbol].link == link && previous->origin.y == piece.origin.y) {
            cell.min.x = previous->cell.max.x;
        }
        if (link != RichText::noLink && cell.Contains(point)) return parsed.links[link];
        previous = &piece;
    }
    return {};
}

const RichText& TextLayout::Parsed() const {
    if (!std::exchange(isParsed, true)) parsed.Parse(text);
    return parsed;
}

void TextLayout::Arrange() const {
    if (std::exchange(isArranged, true)) return;
    const float scale = FittingScale();
    // Must follow the search for the scale, whose trials leave lines of other scales behind.
    const Vec2 size = BreakLines(LimitOf(box.Size().x), scale);
    const Vec2 spare = box.Size() - size;
    // The spare room is negative when text overflows. Centered text 140 wide in a box of 100 has
    // -40 to spare and starts 20 before the box.
    const float left = box.min.x + spare.x * ShareBefore(format.align);
    float top = box.max.y - spare.y * ShareBefore(format.verticalAlign);
    extent = {{left, top - size.y}, {left + size.x, top}};
    lineCount = static_cast<int>(lines.size());

    pieces.clear();
    for (const Line& line : lines) {
        PlaceLine(line, top, scale);
        top -= line.size * format.lineHeight;
    }
}

float TextLayout::FittingScale() const {
    // A least size that is not below the full size leaves nothing to shrink.
    if (format.leastSize <= 0 || format.leastSize >= format.size) return 1;
    const Vec2 limit{LimitOf(box.Size().x), LimitOf(box.Size().y)};
    const auto fits = [&](float scale) {
        const Vec2 size = BreakLines(limit.x, scale);
        // The space above the first line and below the last may stick out.
        const float leading = (format.lineHeight - 1) * format.size * scale;
        return size.x <= limit.x && size.y - leading <= limit.y;
    };
    if (fits(1)) return 1;

    // The least size is taken without a test and remains the answer when nothing larger fits.
    float fitting = format.leastSize / format.size;
    float tooLarge = 1;
    for (int step = 0; step < fittingSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

/// Fills `lines` and gives the room they take.
Vec2 TextLayout::BreakLines(float width, float scale) const {
    lines.clear();
    Vec2 size;
    // Calling `Parsed` here brings the symbols up to date before the helpers read `parsed`
    // directly. Empty text gives no lines, and a line feed at the very end adds none.
    for (std::size_t index = 0; index < Parsed().symbols.size();) {
        const Line& line = lines.emplace_back(NextLine(index, format.wraps ? width : infinity, scale));
        size = {std::max(size.x, line.width), size.y + line.size * format.lineHeight};
    }
    return size;
}

/// Moves `index` to the start of the line after. A word is never split, and spaces at the end take no room.
TextLayout::Line TextLayout::NextLine(std::size_t& index, float width, float scale) const {
    Line line{index, index};
    // The line as it was at the last space, to return to if the next word does not fit. With
    // letters 10 wide, a space of 5 and a width of 40, `aa bb` reaches 45 at the last letter, so
    // the line ends after `aa` with width 20 and the next starts at the first `b`.
    Line beforeWord = line;
    std::size_t wordStart = index;
    // Gives height to a line without visible symbols, such as one that holds only a line feed.
    const float blankSize = SizeOf(index, scale);
    for (float pen = 0; index < parsed.symbols.size();) {
        const std::size_t at = index++;
        const char32_t code = parsed.symbols[at].code;
        if (code == U'\n') break;
        pen += AdvanceOf(at, scale);
        if (code == U' ') {
            beforeWord = line;
            wordStart = index;
        } else if (pen > width && beforeWord.end > beforeWord.begin) {
            index = wordStart;
            return beforeWord;
        } else {
            // Only visible symbols extend the line, which is as high as its largest one needs.
            line = {line.begin, index, pen, std::max(line.size, SizeOf(at, scale))};
        }
    }
    if (line.end == line.begin) line.size = blankSize;
    return line;
}

void TextLayout::PlaceLine(const Line& line, float top, float scale) const {
    const float height = line.size * format.lineHeight;
    // Capitals sit in the middle of their line, which is what looks centered on a button.
    const float baseline = top - (height + line.size * Font::capHeight) / 2;
    // Each line is aligned by its own width, not by that of the whole text.
    float pen = box.min.x + (box.Size().x - line.width) * ShareBefore(format.align);
    for (std::size_t index = line.begin; index < line.end; ++index) {
        const float next = pen + AdvanceOf(index, scale);
        // Spaces move the pen but make no piece. Sprites pass, as their code is 0.
        if (parsed.symbols[index].code != U' ') {
            const Rect cell{{pen, top - height}, {next, top}};
            pieces.push_back({static_cast<int>(index), {pen, baseline}, SizeOf(index, scale), cell});
        }
        pen = next;
    }
}

float TextLayout::SizeOf(std::size_t index, float scale) const {
    const RichText::Symbol& symbol = parsed.symbols[index];
    // The scale applies to fixed sizes too, so they shrink with the rest.
    return std::max(0.0f, (symbol.fixedSize + symbol.sizeShare * format.size) * scale);
}

float TextLayout::AdvanceOf(std::size_t index, float scale) const {
    const RichText::Symbol& symbol = parsed.symbols[index];
    if (symbol.sprite) return (InlineEms(symbol.sprite).x + spriteGap) * SizeOf(index, scale);

    const Font& font = Font::Get();
    const Glyph& glyph = font.GlyphOf(symbol.code);
    const char32_t next = index + 1 < parsed.symbols.size() ? parsed.symbols[index + 1].code : 0;
    // Leaves out the end of the text, sprites, line feeds and spaces, whose codes are not above a
    // space.
    const float kerning = next > U' ' ? font.Kerning(glyph, font.GlyphOf(next)) : 0;
    return (glyph.advance + (symbol.code == U' ' ? extraSpace : kerning)) * SizeOf(index, scale);
}

Vec2 TextLayout::InlineEms(Sprite sprite) {
    constexpr float height = 1.15f;
    // Every sprite gets the same height and keeps its proportions: 60 by 40 becomes 1.725 by 1.15
    // ems.
    return sprite.Size() * (height / sprite.Size().y);
}
