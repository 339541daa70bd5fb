/*
 * Cuts a text to the share of it that has been typed, without splitting a tag or a UTF-8
 * character.
 */
#include "engine/tween/Tween.h"

namespace tween {

namespace {

/// A whole tag or one UTF-8 character, from the front of `text`.
std::string_view FirstToken(std::string_view text) {
    // A `<` that meets another `<` before any `>` is plain text, like the first one in `<3 <b>`.
    if (const auto close = text.find_first_of("<>", 1); text[0] == '<' && close != text.npos && text[close] == '>') {
        return text.substr(0, close + 1);
    }
    std::size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    return text.substr(0, length);
}

bool IsVisible(std::string_view token) {
    return token.size() == 1 || token[0] != '<' || token.starts_with("<sprite");
}

}  // namespace

std::string detail::TypedPart(std::string_view text, float share) {
    if (share >= 1) return std::string(text);

    // Entry n is the length in bytes up to and including the nth visible character: `a<b>c</b>`
    // gives 0, 1, 5, so a share of 0.5 shows `a`.
    std::vector<std::size_t> lengthWithCharacters{0};
    for (std::size_t length = 0; length < text.size();) {
        const std::string_view token = FirstToken(text.substr(length));
        length += token.size();
        if (IsVisible(token)) lengthWithCharacters.push_back(length);
    }
    const int typed = RoundToInt(Clamp01(share) * static_cast<float>(lengthWithCharacters.size() - 1));
    return std::string(text.substr(0, lengthWithCharacters[typed]));
}

}  // namespace tween
