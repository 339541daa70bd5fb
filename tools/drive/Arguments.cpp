/*
 * Splits a command line into words and hands them out from the front. The constructor does all the
 * splitting, so an unclosed quote throws before a command can take its first word. After that the
 * readers move `next` forward through `words`, and `Word` is where each of them takes its words
 * and where a missing one is reported. `AreNumbers` and `End` look at what is left without taking
 * it.
 */
#include "drive/Arguments.h"

#include <algorithm>
#include <optional>
#include <span>

#include <fmt/core.h>

namespace {

/// A thousand years: more would overflow the clocks.
constexpr double largestNumber = 3e10;

std::optional<double> ParseNumber(const std::string& word) {
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    // `strtod` stops at the first character it cannot use, so "5s" is refused by where it ended.
    const bool isWhole = !word.empty() && end == word.c_str() + word.size();
    // Infinity and NaN, which `strtod` accepts, fail this comparison too.
    return isWhole && std::abs(number) <= largestNumber ? std::optional(number) : std::nullopt;
}

/// Reads one word from the front of `rest`, which does not begin with a space.
std::string TakeWord(std::string_view& rest) {
    std::string word;
    char quote = 0;
    for (; !rest.empty() && (quote || !std::isspace(static_cast<unsigned char>(rest[0]))); rest.remove_prefix(1)) {
        const char c = rest[0];
        // Outside quotes a backslash takes the next character as it is, inside single quotes it is
        // plain text, and inside double quotes it works only before `"` or another backslash. As
        // the last character of the line it stands for itself.
        const bool escapes =
            c == '\\' && rest.size() > 1 && (!quote || (quote == '"' && (rest[1] == '"' || rest[1] == c)));
        if (escapes) {
            rest.remove_prefix(1);
            word += rest[0];
        } else if (quote ? c == quote : c == '"' || c == '\'') {
            // Quotes may open and close in mid-word: `a"b c"d` is the one word `ab cd`, and `""`
            // is an empty word.
            quote = quote ? '\0' : c;
        } else {
            word += c;
        }
    }
    if (quote) throw CommandError("a quote is not closed");
    return word;
}

}  // namespace

Arguments::Arguments(std::string_view line) {
    while (!line.empty()) {
        if (std::isspace(static_cast<unsigned char>(line[0]))) {
            line.remove_prefix(1);
        } else {
            words.push_back(TakeWord(line));
        }
    }
}

bool Arguments::AreNumbers(std::size_t count) const {
    const auto isNumber = [](const std::string& word) { return ParseNumber(word).has_value(); };
    return Left() == count && std::ranges::all_of(std::span(words).subspan(next), isNumber);
}

std::string Arguments::Word() {
    if (Left() == 0) throw CommandError("an argument is missing");
    return words[next++];
}

std::string Arguments::Text() {
    // At least one word is required. Unquoted runs of spaces come out as a single one.
    std::string text = Word();
    while (Left() > 0) text.append(" ").append(Word());
    return text;
}

double Arguments::Number() {
    const std::string word = Word();
    if (const std::optional<double> number = ParseNumber(word)) return *number;
    throw CommandError(fmt::format("\"{}\" is not a number that can be used", word));
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw CommandError("the time must not be negative");
    return seconds;
}

void Arguments::End() const {
    if (Left() > 0) throw CommandError(fmt::format("\"{}\" is one argument too many", words[next]));
}
