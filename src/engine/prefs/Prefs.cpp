/*
 * Holds typed preference values in memory and passes changed ones to the store. Set and the
 * encoding of deferred records both end in Exchange, which lists a key in `changed` when its value
 * differs, and Commit sends that list in the Commit phase. Deferred records wait in a second map
 * until Find or All turns them into text, so a reader gets the current value.
 */
#include "engine/prefs/Prefs.h"

#include <algorithm>

#include "engine/scene/Engine.h"

Prefs::Prefs(Store& store) : store(store), values(store.Load()) {
    Engine::Current().On(Phase::Commit, [this] { Commit(); });
}

const PrefValue* Prefs::Find(std::string_view key) {
    if (const auto pending = deferred.find(key); pending != deferred.end()) Encode(pending->first, pending->second);
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

const PrefValues& Prefs::All() {
    for (auto& [key, pending] : deferred) Encode(key, pending);
    return values;
}

// `spare` and the key's value trade places in Exchange, so two buffers alternate between
// encodings. What comes back may be a number if the key held one, hence the check for a string.
void Prefs::Encode(std::string_view key, Deferred& pending) {
    if (!pending.record) return;
    auto* text = std::get_if<std::string>(&spare);
    if (!text) text = &spare.emplace<std::string>();
    text->clear();
    // Moving the record out marks the entry as encoded, while the local pointer keeps the object
    // alive during the call.
    const std::shared_ptr<const void> record = std::move(pending.record);
    pending.encode(record.get(), *text);
    Exchange(key, spare);
}

template <class T>
const T* Prefs::FindAs(std::string_view key) {
    // `std::get_if` gives null for a null pointer too, so an absent key needs no check of its own.
    return std::get_if<T>(Find(key));
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const auto* value = FindAs<std::int32_t>(key);
    return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const auto* value = FindAs<float>(key);
    return value && std::isfinite(*value) ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string fallback) {
    const auto* value = FindAs<std::string>(key);
    return value ? *value : fallback;
}

std::optional<DateTime> Prefs::GetDate(std::string_view key) {
    return DateTime::FromStoredText(GetString(key));
}

void Prefs::Set(std::string_view key, PrefValue value) {
    // Without this, the next read or commit would encode the older record over the value set here.
    if (const auto pending = deferred.find(key); pending != deferred.end()) pending->second.record.reset();
    Exchange(key, value);
}

void Prefs::Exchange(std::string_view key, PrefValue& value) {
    auto held = values.find(key);
    if (held != values.end() && held->second == value) return;
    if (held != values.end()) {
        held->second.swap(value);
    } else {
        held = values.emplace(key, std::move(value)).first;
    }
    // Most writes come back to the same few keys, so the list stays short.
    if (std::ranges::find(changed, held->first) == changed.end()) changed.emplace_back(held->first);
}

void Prefs::SetDeferred(std::string_view key, std::shared_ptr<const void> record, Encoder encode) {
    auto pending = deferred.find(key);
    if (pending == deferred.end()) pending = deferred.emplace(key, Deferred()).first;
    pending->second = {.record = std::move(record), .encode = encode};
}

bool Prefs::Decode(std::string_view key, const std::function<bool(const std::string&)>& decode) {
    const auto accepts = [&](const PrefValue& value) {
        const auto* text = std::get_if<std::string>(&value);
        return text && decode(*text);
    };
    const PrefValue* stored = Find(key);
    if (!stored || *stored == PrefValue(std::string())) return false;
    if (accepts(*stored)) return true;

    // The damaged value must be kept before Set overwrites it. `stored` stays valid meanwhile,
    // since adding to a `std::map` moves no entry.
    SetAside(key, *stored);
    const PrefValues backup = store.LoadBackup();
    const auto spare = backup.find(key);
    const bool isRestored = spare != backup.end() && accepts(spare->second);
    Set(key, isRestored ? spare->second : std::string());
    Log::Warning("the saved \"{}\" is damaged; it is set aside and replaced by {}", key,
                 isRestored ? "its backup" : "its defaults");
    return isRestored;
}

// For "pet" this tries "pet_damaged", then "pet_damaged_2" and so on, until a name is free or
// already holds this same value.
void Prefs::SetAside(std::string_view key, const PrefValue& damaged) {
    std::string name = fmt::format("{}_damaged", key);
    for (int number = 2; HasKey(name) && *Find(name) != damaged; ++number) {
        name = fmt::format("{}_damaged_{}", key, number);
    }
    Set(name, damaged);
}

void Prefs::Commit() {
    All();
    if (changed.empty()) return;
    try {
        store.Commit(values, changed);
        // Reached only when the store did not throw; after a failure the keys stay listed and go
        // out with the next commit.
        changed.clear();
        isFailing = false;
    } catch (const StoreError& fault) {
        // Only the first failure in a row is reported; a success arms the report again.
        if (std::exchange(isFailing, true)) return;
        Log::Error("the game could not be saved: {}", fault.what());
        onWriteFailed.Raise();
    }
}

void Prefs::KeepBackup() {
    try {
        store.SaveBackup(All());
    } catch (const StoreError& fault) {
        Log::Warning("the backup could not be written: {}", fault.what());
    }
}
