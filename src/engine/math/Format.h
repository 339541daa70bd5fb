#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same in every locale. A float is first taken at its 7 significant digits, so that 0.15f * 100
// reads 15, and is then rounded with halves away from zero.

/// As short as it can be: "7", "7.2", "0.001".
std::string FormatNumber(float value);

/// Exactly that many decimals: "7.0".
std::string FormatFixed(float value, int decimals);

/// Thousands grouped by commas, and up to that many decimals without trailing zeros: "1,234.5".
std::string FormatGrouped(float value, int mostDecimals);

/// Thousands grouped: "1,234,567".
std::string FormatGrouped(int value, char separator = ',');

/// "True" or "False".
std::string FormatBool(bool value);

/// Decimal digits with an optional sign and optional spaces around them; nothing for anything else or on overflow.
std::optional<int> ParseInt(std::string_view text);
