#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/AssetValue.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Engine.h"

// A record is a struct that lists its saved fields, in the order they are written:
//
//     struct Pet {
//         int level = 1;
//         std::vector<BulletEffect> bulletEffects;
//
//         static void Fields(auto& self, auto&& field) {
//             field("level", self.level);
//             field("bulletEffects", self.bulletEffects);
//         }
//     };
//
// A field is a bool, int, float, string, enumeration (as its number, member or not), record, or a vector or
// shared_ptr of those. Reading leaves a missing key's field alone, ignores unknown keys and replaces lists whole.
// A record may have `bool IsSound() const`; where that is false after reading, the text counts as damaged.

namespace detail {

template <class T>
concept RecordType = requires(T& record) { T::Fields(record, [](std::string_view, auto&) {}); };

/// Appends compact JSON straight to a text: the player's record is written on every pickup.
struct RecordWriter {
    std::string& text;

    void Write(bool value);
    void Write(int value);
    void Write(float value);
    void Write(const std::string& value);

    template <Enumeration E>
    void Write(E value) {
        Write(static_cast<int>(value));
    }

    template <class T>
    void Write(const std::shared_ptr<T>& value) {
        value ? Write(*value) : Write(T());
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        text += '[';
        for (const T& item : list) {
            Write(item);
            text += ',';
        }
        Close(']');
    }

    template <RecordType T>
    void Write(const T& record) {
        text += '{';
        T::Fields(record, [this](std::string_view key, const auto& value) {
            text.append("\"").append(key).append("\":");
            Write(value);
            text += ',';
        });
        Close('}');
    }

    void Close(char bracket);
};

/// Throws `AssetError` at a value of the wrong kind.
struct RecordReader {
    template <class T>
    static void Read(const AssetValue& json, T& value) {
        if constexpr (Enumeration<T>) {
            value = static_cast<T>(json.As<int>());
        } else if constexpr (RecordType<T>) {
            T::Fields(value, [&](std::string_view key, auto& field) {
                if (json.Has(key)) Read(json[key], field);
            });
            if constexpr (requires { value.IsSound(); }) {
                if (!value.IsSound()) json.Fail("holds impossible values");
            }
        } else {
            value = json.As<T>();
        }
    }

    template <class T>
    static void Read(const AssetValue& json, std::shared_ptr<T>& value) {
        value = std::make_shared<T>();
        Read(json, *value);
    }

    template <class T>
    static void Read(const AssetValue& json, std::vector<T>& list) {
        list.clear();
        for (const AssetValue& item : json.Items()) {
            T value{};
            Read(item, value);
            list.push_back(std::move(value));
        }
    }
};

/// False when the text is not JSON or `read` throws `AssetError`.
bool ReadJson(std::string_view text, const std::function<void(const AssetValue&)>& read);

}  // namespace detail

template <class T>
std::string ToJson(const T& record) {
    std::string text;
    detail::RecordWriter{text}.Write(record);
    return text;
}

/// Reads over a copy of `defaults`; nothing when the text is damaged.
template <class T>
std::optional<T> FromJson(std::string_view text, T defaults = T()) {
    const auto read = [&](const AssetValue& json) { detail::RecordReader::Read(json, defaults); };
    return detail::ReadJson(text, read) ? std::optional<T>(std::move(defaults)) : std::nullopt;
}

/// The record saved under `key`. Nothing when it is absent or empty, or damaged with no sound backup.
template <class T>
std::optional<T> LoadRecord(std::string_view key, const T& defaults = T()) {
    std::optional<T> record;
    Service<Prefs>().Decode(key, [&](const std::string& text) {
        record = FromJson<T>(text, defaults);
        return record.has_value();
    });
    return record;
}

template <detail::RecordType T>
void SaveRecord(std::string_view key, const T& record) {
    Service<Prefs>().SetString(key, ToJson(record));
}

/// For a record that is saved many times a frame: it is encoded once, as it is when the frame ends, into the memory
/// of its last text.
template <class T>
void SaveRecord(std::string_view key, std::shared_ptr<T> record) {
    Service<Prefs>().SetDeferred(key, std::move(record), [](const void* saved, std::string& text) {
        detail::RecordWriter{text}.Write(*static_cast<const T*>(saved));
    });
}
