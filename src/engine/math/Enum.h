/*
 * Turns enum members into text and back without a hand-written list. The compiler spells each
 * number below the limit as a member, and the results form one table per enum, indexed by value,
 * where an empty entry marks a number without a member. Checks, counts, lists and parsing all rest
 * on this table, so they agree on what a member is.
 */
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/math/Letters.h"

// Member names of any `enum class` whose values lie in [0, 64), read from the compiler's own spelling of them.

namespace detail {

inline constexpr int enumValueLimit = 64;

template <auto Value>
constexpr std::string_view SpelledName() {
    std::string_view text = __PRETTY_FUNCTION__;  // "... [Value = Kind::Member]", or "... [Value = (Kind)7]".
    // For `Kind::Member]` the bracket goes first, then everything up to the last colon, which
    // leaves `Member`. For `(Kind)7]` the cut falls after the parenthesis and leaves `7`, whose
    // leading digit marks it as no member.
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

template <class E>
inline constexpr auto enumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{SpelledName<static_cast<E>(Values)>()...};
}(std::make_integer_sequence<int, enumValueLimit>());

}  // namespace detail

template <class E>
concept Enumeration = std::is_enum_v<E>;

template <Enumeration E>
constexpr bool IsEnumMember(E value) {
    // A negative value becomes a huge index here, so the limit check keeps it out of the table as
    // well.
    const auto index = static_cast<std::size_t>(value);
    return index < detail::enumValueLimit && !detail::enumNames<E>[index].empty();
}

template <Enumeration E>
inline constexpr std::size_t enumCount =
    std::ranges::count_if(detail::enumNames<E>, [](std::string_view name) { return !name.empty(); });

/// Every member, in order of value.
template <Enumeration E>
constexpr std::array<E, enumCount<E>> EnumValues() {
    std::array<E, enumCount<E>> values{};
    std::size_t count = 0;
    for (int i = 0; i < detail::enumValueLimit; ++i) {
        if (IsEnumMember(static_cast<E>(i))) values[count++] = static_cast<E>(i);
    }
    return values;
}

/// The member's name; its number when it is no member.
template <Enumeration E>
std::string EnumName(E value) {
    if (!IsEnumMember(value)) return std::to_string(static_cast<int>(value));
    return std::string(detail::enumNames<E>[static_cast<std::size_t>(value)]);
}

enum class LetterCase { Exact, Ignored };

template <Enumeration E>
constexpr std::optional<E> ParseEnum(std::string_view name, LetterCase letterCase = LetterCase::Exact) {
    for (E value : EnumValues<E>()) {
        const std::string_view own = detail::enumNames<E>[static_cast<std::size_t>(value)];
        const bool alike = std::ranges::equal(own, name, {}, LowerCase, LowerCase);
        // When case is ignored and two names differ only in case, the lower value wins.
        if (letterCase == LetterCase::Exact ? own == name : alike) return value;
    }
    return std::nullopt;
}
