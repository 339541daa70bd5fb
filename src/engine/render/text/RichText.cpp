/*
 * Turns markup into a flat list of symbols, each with the size, colour and link in force where it
 * stands. The parser tries a tag at each position and otherwise takes one UTF-8 character, so
 * every pass uses up input and a failed tag comes out as text. Plain text is made by parsing in
 * the same way and encoding the characters again.
 */
#include "engine/render/text/RichText.h"

#include <array>
#include <charconv>

namespace {

constexpr char32_t unreadable = 0xFFFD;
constexpr char32_t lastCode = 0x10FFFF;
constexpr int largestSize = 1000;

/// The palette's tones, which read well on cream and on navy.
constexpr std::array<std::pair<std::string_view, Color>, 8> namedColors{{
    {"white", colors::white},
    {"black", colors::black},
    {"red", Color::Hex(0xFF3D4A)},
    {"green", Color::Hex(0x46C82E)},
    {"blue", Color::Hex(0x2F86F6)},
    {"yellow", Color::Hex(0xFFD52E)},
    {"orange", Color::Hex(0xFF9F00)},
    {"purple", Color::Hex(0xD500D5)},
}};

/// Takes one character off the front.
char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes. E2 82 AC has three, so 2 is kept of the first
    // byte, then 2 << 6 | 2 = 130, and 130 << 6 | 0x2C = 0x20AC.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte that has no start.
    if (length == 1 || length > 4) return unreadable;

    char32_t code = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that does not fit stays in the text, so a letter after a broken sequence is
        // still read.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return unreadable;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Also turns away ASCII that was spelled with several bytes.
    return code < 0x80 || code > lastCode || isSurrogate ? unreadable : code;
}

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) return text.push_back(static_cast<char>(code));
    const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The shift leaves the length marker in the low byte: with two trailing bytes 0xFF80 becomes
    // 0x3FE0, of which E0 is kept. The cast drops the rest.
    text.push_back(static_cast<char>(0xFF80 >> trailing | code >> 6 * trailing));
    for (int left = trailing - 1; left >= 0; --left)
        text.push_back(static_cast<char>(0x80 | (code >> 6 * left & 0x3F)));
}

/// What follows `key`: up to the closing quote if it is quoted, else up to a space.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view key) {
    // Nothing is returned for another key or an unclosed quote. What follows the value is ignored,
    // such as `index=0` after a sprite's name.
    if (!tag.starts_with(key)) return {};
    tag.remove_prefix(key.size());
    if (!tag.starts_with('"')) return tag.substr(0, tag.find(' '));
    const std::size_t end = tag.find('"', 1);
    if (end == std::string_view::npos) return {};
    return tag.substr(1, end - 1);
}

/// The value of a tag that nests. Beyond its depth the outermost are forgotten, so that parsing needs no memory.
template <class T>
class Nested {
public:
    explicit Nested(T plain) : plain(plain) {}

    const T& Current() const { return depth == 0 ? plain : values[(depth - 1) % values.size()]; }
    // A ninth value takes the slot of the first. The depth goes on counting, so closing tags still
    // pair up.
    void Open(T value) { values[depth++ % values.size()] = value; }
    // A closing tag too many changes nothing.
    void Close() { depth -= depth > 0 ? 1 : 0; }

private:
    T plain;
    std::array<T, 8> values{};
    std::size_t depth = 0;
};

class Parser {
public:
    explicit Parser(RichText& result) : result(result) {}

    void Read(std::string_view markup) {
        while (!markup.empty()) {
            if (TakeTag(markup)) continue;
            const char32_t code = TakeCode(markup);
            if (code == U'\t') Add(U' ');
            // A tab has just been added as a space. Other control characters, carriage returns
            // among them, are dropped.
            if (code >= U' ' || code == U'\n') Add(code);
        }
    }

private:
    struct Size {
        float fixed = 0;
        float share = 1;
    };

    void Add(char32_t code, Sprite sprite = {}) {
        result.symbols.push_back({code, sprite, size.Current().fixed, size.Current().share, color.Current(), link});
    }

    bool TakeTag(std::string_view& markup) {
        if (markup.front() != '<') return false;
        // A second `<` before any `>` means that the first was plain text: in `a < b <br>` only
        // the last part is a tag.
        const std::size_t end = markup.find_first_of("<>", 1);
        if (end == std::string_view::npos || markup[end] != '>' || !Apply(markup.substr(1, end - 1))) return false;
        markup.remove_prefix(end + 1);
        return true;
    }

    // Must change nothing when it returns false, because the tag is then shown as text. Once a key
    // has matched, its handler alone decides.
    bool Apply(std::string_view tag) {
        if (const auto value = ValueOf(tag, "size=")) return OpenSize(*value);
        if (const auto value = ValueOf(tag, "color=")) return OpenColor(*value);
        if (const auto id = ValueOf(tag, "link=")) return OpenLink(*id);
        const auto sprite = ValueOf(tag, "sprite=");
        if (const auto name = sprite ? sprite : ValueOf(tag, "sprite name=")) return AddSprite(*name);

        if (tag == "br") {
            Add(U'\n');
        } else if (tag == "/size") {
            size.Close();
        } else if (tag == "/color") {
            color.Close();
        } else if (tag == "/link") {
            // Links do not nest: a new one replaces the one before, and this ends whichever is
            // open.
            link = RichText::noLink;
        } else {
            return false;
        }
        return true;
    }

    bool OpenSize(std::string_view value) {
        const bool isShare = value.ends_with('%');
        if (isShare) value.remove_suffix(1);
        int number = 0;
        const char* last = value.data() + value.size();
        const auto parsed = std::from_chars(value.data(), value.data() + value.size(), number);
        // Refuses trailing characters, as in `24px`. Empty and overflowing numbers leave `number`
        // at 0, so the range check catches them.
        if (parsed.ptr != last || number < 1 || number > largestSize) return false;
        const auto amount = static_cast<float>(number);
        // At a format size of 28, `80%` gives 0 + 0.8 * 28 = 22.4 and `24` gives 24 + 0. A
        // percentage refers to the format's size, not to that of an enclosing tag.
        size.Open(isShare ? Size{0, amount / 100} : Size{amount, 0});
        return true;
    }

    bool OpenColor(std::string_view value) {
        const auto named = std::ranges::find(namedColors, value, [](const auto& entry) { return entry.first; });
        const std::optional<Color> found = named != namedColors.end() ? named->second : Color::Parse(value);
        if (found) color.Open(found);
        return found.has_value();
    }

    bool OpenLink(std::string_view id) {
        // The index that the id is about to get.
        link = static_cast<int>(result.links.size());
        result.links.emplace_back(id);
        return true;
    }

    bool AddSprite(std::string_view name) {
        // A name that gives no sprite adds no symbol, yet the tag counts as read and is not shown.
        if (const Sprite sprite(name); sprite) Add(0, sprite);
        return true;
    }

    RichText& result;
    // Outside all size tags the share is 1, the format's own size.
    Nested<Size> size{{}};
    Nested<std::optional<Color>> color{std::nullopt};
    int link = RichText::noLink;
};

}  // namespace

void RichText::Parse(std::string_view markup) {
    symbols.clear();
    links.clear();
    Parser(*this).Read(markup);
}

std::string PlainText(std::string_view markup) {
    RichText text;
    text.Parse(markup);
    std::string plain;
    for (const RichText::Symbol& symbol : text.symbols) {
        // A sprite's code is 0 and would put a null character into the string.
        if (!symbol.sprite) AppendUtf8(plain, symbol.code);
    }
    return plain;
}
