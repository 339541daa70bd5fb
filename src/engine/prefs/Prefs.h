#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/DateTime.h"
#include "engine/prefs/Store.h"
#include "engine/scene/Event.h"

/// The key-value preferences: a service that the application provides with its store. A set only changes memory;
/// all the sets of a frame reach the store together at its end. For JSON records see Record.h.
class Prefs {
public:
    explicit Prefs(Store& store);

    /// Raised once when writes begin to fail. They are retried every frame until they succeed.
    Event<> onWriteFailed;

    bool HasKey(std::string_view key) { return Find(key) != nullptr; }
    /// Null when absent.
    const PrefValue* Find(std::string_view key);
    const PrefValues& All();

    // A value of another type counts as absent, as does a float that is not finite or a date that is not valid.
    int GetInt(std::string_view key, int fallback = 0);
    float GetFloat(std::string_view key, float fallback = 0);
    std::string GetString(std::string_view key, std::string fallback = {});
    std::optional<DateTime> GetDate(std::string_view key);

    void Set(std::string_view key, PrefValue value);
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void SetDate(std::string_view key, DateTime value) { Set(key, value.ToStoredText()); }
    /// Appends the text of `record` to `text`.
    using Encoder = void (*)(const void* record, std::string& text);
    /// Sets a text that is costly to make: `encode` writes it once, when the key is next read or committed, and until
    /// then the key keeps `record` alive.
    void SetDeferred(std::string_view key, std::shared_ptr<const void> record, Encoder encode);

    /// Hands the key's text to `decode`, and tells whether one was accepted. A value that it refuses is kept under
    /// the key plus "_damaged" and replaced by the backup's if that is accepted, else by an empty text.
    bool Decode(std::string_view key, const std::function<bool(const std::string&)>& decode);

    /// Writes what has changed now. The end of every frame does this by itself.
    void Commit();
    /// Makes the present values the backup. Call it once a launch has proved that they load.
    void KeepBackup();

private:
    /// A key's record that is still to be encoded; the entry stays once it is, so that the next costs no memory.
    struct Deferred {
        std::shared_ptr<const void> record;
        Encoder encode = nullptr;
    };

    template <class T>
    const T* FindAs(std::string_view key);
    void Encode(std::string_view key, Deferred& pending);
    /// Leaves in `value` what the key held, so that its memory serves again.
    void Exchange(std::string_view key, PrefValue& value);
    void SetAside(std::string_view key, const PrefValue& damaged);

    Store& store;
    PrefValues values;
    /// Views of keys in `values`, which never lets one go.
    PrefKeys changed;
    std::map<std::string, Deferred, std::less<>> deferred;
    /// Where records are encoded.
    PrefValue spare = std::string();
    bool isFailing = false;
};
