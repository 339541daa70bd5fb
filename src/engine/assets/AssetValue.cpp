/*
 * Reads JSON values with checks, and carries along a text that says where each value stands.
 * Stepping into a member or an item makes a new AssetValue that points into the same JSON and has
 * a longer text. Each check ends in Fail, which puts that text before the problem and throws, so
 * the code after a check can rely on it.
 */
#include "engine/assets/AssetValue.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

void AssetValue::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}", where, problem));
}

bool AssetValue::IsNumber() const {
    return json->is_number();
}

bool AssetValue::IsText() const {
    return json->is_string();
}

bool AssetValue::IsList() const {
    return json->is_array();
}

bool AssetValue::IsObject() const {
    return json->is_object();
}

bool AssetValue::Has(std::string_view key) const {
    // The library's contains answers false for anything but an object. Without this check a list
    // would look like an object that lacks the key, and Get would quietly return its fallback.
    if (!IsObject()) Fail("expected an object");
    return json->contains(key);
}

AssetValue AssetValue::operator[](std::string_view key) const {
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    return {*json->find(key), fmt::format("{}.{}", where, key)};
}

void AssetValue::AllowOnly(std::initializer_list<std::string_view> keys) const {
    if (!IsObject()) Fail("expected an object");
    for (const auto& member : json->items()) {
        if (std::ranges::find(keys, member.key()) == keys.end()) Fail(fmt::format("unknown key \"{}\"", member.key()));
    }
}

std::vector<AssetValue> AssetValue::Items() const {
    if (!IsList()) Fail("expected a list");
    std::vector<AssetValue> items;
    // The size is taken before the item is added, so it is the item's index: the third item of
    // "Walker.parts" becomes "Walker.parts[2]".
    for (const Json& item : *json) items.emplace_back(item, fmt::format("{}[{}]", where, items.size()));
    return items;
}

std::vector<std::pair<std::string, AssetValue>> AssetValue::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, AssetValue>> members;
    for (const auto& member : json->items()) {
        members.emplace_back(member.key(), AssetValue(member.value(), where + "." + member.key()));
    }
    return members;
}

void AssetValue::ReadInto(bool& value) const {
    if (!json->is_boolean()) Fail("expected true or false");
    value = json->get<bool>();
}

void AssetValue::ReadInto(int& value) const {
    // 3.0 is refused, because the parser stores it as floating point. An integer must also come
    // through ToInt unchanged before it is narrowed to int.
    if (!json->is_number_integer() || ToInt(json->get<double>()) != json->get<double>())
        Fail("expected a whole number");
    value = json->get<int>();
}

void AssetValue::ReadInto(float& value) const {
    // The comparison is made in double, so 1e39 is refused here before the conversion to float,
    // whose range it exceeds.
    if (!IsNumber() || std::abs(json->get<double>()) > std::numeric_limits<float>::max()) Fail("expected a number");
    value = json->get<float>();
}

void AssetValue::ReadInto(std::string& value) const {
    if (!IsText()) Fail("expected a text");
    value = json->get<std::string>();
}

void AssetValue::ReadInto(Color& value) const {
    const std::optional<Color> color = IsText() ? Color::Parse(As<std::string>()) : std::nullopt;
    if (!color) Fail("expected a colour such as \"#86D04E\"");
    value = *color;
}

void AssetValue::ReadNumbers(float* numbers, int count) const {
    const auto isNumber = [](const Json& item) { return item.is_number(); };
    // The list test is needed although the others look sufficient: an object with the right count
    // of number members would pass both. Nothing is written to the output until the whole list has
    // passed.
    if (!IsList() || std::ssize(*json) != count || !std::all_of(json->begin(), json->end(), isNumber)) {
        Fail(fmt::format("expected {} numbers", count));
    }
    for (int i = 0; i < count; ++i) numbers[i] = (*json)[i].get<float>();
}
