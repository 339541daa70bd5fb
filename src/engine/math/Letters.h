#pragma once

#include <algorithm>
#include <string_view>

// Letter case for names and addresses, which are plain ASCII: the same in every locale.

constexpr char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::ranges::equal(text.substr(0, prefix.size()), prefix, {}, LowerCase, LowerCase);
}
