/*
 * Writes floats by way of their decimal digits, and parses integers. `Rounded` has fmt print seven
 * significant digits and does the second rounding on the characters themselves, so no binary error
 * enters after the first step. The public float functions differ in how many decimals they ask for
 * and in whether they then trim zeros or group the whole part.
 */
#include "engine/math/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace {

constexpr int significantDigits = 7;
/// Enough for all significant digits of the smallest float.
constexpr int allDecimals = 52;

struct Decimal {
    bool isNegative = false;
    std::string whole;
    std::string fraction;

    std::string Text() const { return (isNegative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction); }
    // For a fraction of zeros only, the search gives `npos`, and `npos + 1` is 0, so everything
    // goes and `Text` leaves out the point.
    void DropTrailingZeros() { fraction.erase(fraction.find_last_not_of('0') + 1); }
};

/// The first digit must not be a 9.
void AddOne(std::string& digits) {
    auto digit = digits.rbegin();
    while (*digit == '9') *digit++ = '0';
    ++*digit;
}

// `decimals` must not be negative: the digits would end before the point and the last `substr`
// would throw.
Decimal Rounded(float value, int decimals) {
    if (std::isnan(value)) return {.whole = "NaN"};
    if (std::isinf(value)) return {.isNegative = value < 0, .whole = "Infinity"};

    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);  // "1.234500e+03"
    const std::size_t exponentAt = scientific.find('e');
    const int exponent = ParseInt(std::string_view(scientific).substr(exponentAt + 1)).value_or(0);

    // A leading zero takes the carry, and zeros on either side put the point within the digits.
    const int leadingZeros = 1 + std::max(0, -exponent);
    const int wholeDigits = leadingZeros + exponent + 1;
    std::string digits = std::string(leadingZeros, '0') + scientific[0] + scientific.substr(2, exponentAt - 2);
    // One digit more than wanted is kept to decide the rounding. For 1234.5 without decimals,
    // `01234500` is cut to `012345`, and its final 5 turns `01234` into `01235`.
    digits.resize(wholeDigits + decimals + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) AddOne(digits);

    const std::size_t firstNonZero = digits.find_first_not_of('0');
    // Leading zeros go, except one directly before the point. If all digits are 0 the search finds
    // nothing, and the minus is dropped too: -0.04 at one decimal gives `0.0`.
    const std::size_t start = std::min<std::size_t>(firstNonZero, wholeDigits - 1);
    return {value < 0 && firstNonZero != std::string::npos, digits.substr(start, wholeDigits - start),
            digits.substr(wholeDigits)};
}

std::string Grouped(std::string digits, char separator) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Going from the right, an insertion does not shift the places still to come. The digit check
    // keeps `-123` from becoming `-,123` and leaves `Infinity` whole.
    for (auto at = std::ssize(digits) - 3; at > 0 && isDigit(digits[at - 1]); at -= 3) digits.insert(at, 1, separator);
    return digits;
}

}  // namespace

std::string FormatNumber(float value) {
    Decimal number = Rounded(value, allDecimals);
    number.DropTrailingZeros();
    return number.Text();
}

std::string FormatFixed(float value, int decimals) {
    return Rounded(value, decimals).Text();
}

std::string FormatGrouped(float value, int mostDecimals) {
    Decimal number = Rounded(value, mostDecimals);
    number.DropTrailingZeros();
    number.whole = Grouped(number.whole, ',');
    return number.Text();
}

std::string FormatGrouped(int value, char separator) {
    return Grouped(std::to_string(value), separator);
}

std::string FormatBool(bool value) {
    return value ? "True" : "False";
}

std::optional<int> ParseInt(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // `from_chars` accepts a minus but no plus. The plus stays in front of a minus so that `+-5`
    // still fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
