/*
 * Stores all preferences as one JSON object in the page's storage, with the backup under a second
 * key. Each commit encodes the full map again, so the list of changed keys is not needed. Load
 * keeps an unreadable text in `damaged`, and the next Commit writes it under a key of its own
 * before replacing the save.
 */
#include "engine/prefs/browser/BrowserStore.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/browser/Page.h"

namespace {

constexpr const char* saveKey = "save";
constexpr const char* backupKey = "backup";

std::string Encode(const PrefValues& values) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values) std::visit([&](const auto& held) { object[key] = held; }, value);
    // Invalid UTF-8 is replaced instead of making `dump` throw. A float that is not finite is
    // written as null and comes back as text.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// What is no number of ours is kept as text, which every reader of numbers takes for absent.
PrefValue DecodeValue(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) return value.get<float>();
    // The cast wraps a number that is too large: 3000000000 becomes -1294967296, which differs, so
    // the value is kept as text.
    if (value.is_number_integer() && value == value.get<std::int32_t>()) return value.get<std::int32_t>();
    return value.dump();
}

std::optional<PrefValues> Decode(const std::string& text) {
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    PrefValues values;
    for (const auto& [key, value] : object.items()) values.emplace(key, DecodeValue(value));
    return values;
}

void Write(const std::string& key, const std::string& text) {
    if (const std::optional<std::string> problem = page::WriteStorage(key, text)) throw StoreError(*problem);
}

void SetAside(const std::string& text) {
    for (int number = 1;; ++number) {
        const std::string key = fmt::format("{}.damaged-{}", saveKey, number);
        // A free key reads as `text` itself, so the loop stops at a free number or at one that
        // already holds this text.
        if (page::ReadStorage(key).value_or(text) == text) return Write(key, text);
    }
}

}  // namespace

PrefValues BrowserStore::Load() {
    const std::optional<std::string> text = page::ReadStorage(saveKey);
    if (!text) return {};
    if (std::optional<PrefValues> values = Decode(*text)) return std::move(*values);
    damaged = text;
    Log::Warning("the save could not be read; it is set aside and the last backup takes its place");
    return LoadBackup();
}

void BrowserStore::Commit(const PrefValues& values, const PrefKeys&) {
    // If this throws, `damaged` stays set and the save is not overwritten; the next commit tries
    // again.
    if (damaged) SetAside(*damaged);
    damaged.reset();
    Write(saveKey, Encode(values));
}

PrefValues BrowserStore::LoadBackup() {
    return Decode(page::ReadStorage(backupKey).value_or("")).value_or(PrefValues());
}

void BrowserStore::SaveBackup(const PrefValues& values) {
    Write(backupKey, Encode(values));
}
