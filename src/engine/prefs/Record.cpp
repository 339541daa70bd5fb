#include "engine/prefs/Record.h"

#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace detail {

void RecordWriter::Write(bool value) {
    text += value ? "true" : "false";
}

void RecordWriter::Write(int value) {
    const fmt::format_int digits(value);
    text.append(digits.data(), digits.size());
}

void RecordWriter::Write(float value) {
    // JSON has no infinity, and a save that cannot be read back would be the greater harm.
    const std::size_t start = text.size();
    fmt::format_to(std::back_inserter(text), "{}", std::isfinite(value) ? value : 0.0f);
    if (text.find_first_of(".e", start) == std::string::npos) text += ".0";
}

void RecordWriter::Write(const std::string& value) {
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(value, isPlain)) {
        text.append("\"").append(value).append("\"");
    } else {
        text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

void RecordWriter::Close(char bracket) {
    if (text.back() == ',') text.pop_back();
    text += bracket;
}

bool ReadJson(std::string_view text, const std::function<void(const AssetValue&)>& read) {
    // Values are copied recursively while parsing, so a very deep one would exhaust the stack.
    constexpr int deepestNesting = 32;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > deepestNesting) throw AssetError("nested too deeply");
        return true;
    };
    try {
        const Json json = Json::parse(text, limitDepth, /*allow_exceptions=*/false);
        if (json.is_discarded()) return false;
        read(AssetValue(json, "record"));
        return true;
    } catch (const AssetError&) {
        return false;
    }
}

}  // namespace detail
