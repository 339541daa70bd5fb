#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A command could not be understood or did not come true. The text is its answer's "error".
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of one command line, read from the front. Quotes and backslashes work as in a shell. Whatever is missing
/// or malformed throws a `CommandError`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    std::size_t Left() const { return words.size() - next; }
    /// The words that are left are exactly that many numbers.
    bool AreNumbers(std::size_t count) const;

    std::string Word();
    /// All that are left, joined by spaces, so that a text of several words needs no quotes.
    std::string Text();
    double Number();
    /// Not negative.
    double Seconds();
    /// Throws when words are left.
    void End() const;

private:
    std::vector<std::string> words;
    std::size_t next = 0;
};
