#include "engine/prefs/Prefs.h"

#include "engine/scene/Engine.h"

Prefs::Prefs(Store& store) : store(store), values(store.Load()) {
    Engine::Current().On(Phase::Commit, [this] { Commit(); });
}

const PrefValue* Prefs::Find(std::string_view key) {
    if (const auto pending = deferred.find(key); pending != deferred.end()) {
        const auto entry = deferred.extract(pending);
        Set(entry.key(), entry.mapped()());
        key = values.find(entry.key())->first;
    }
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

const PrefValues& Prefs::All() {
    while (!deferred.empty()) Find(deferred.begin()->first);
    return values;
}

template <class T>
const T* Prefs::FindAs(std::string_view key) {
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
    if (const auto pending = deferred.find(key); pending != deferred.end()) deferred.erase(pending);
    const auto old = values.find(key);
    if (old != values.end() && old->second == value) return;
    // A key that is already known is not copied again: most writes come back to the same few keys.
    if (!changed.contains(key)) changed.emplace(key);
    if (old != values.end()) {
        old->second = std::move(value);
    } else {
        values.emplace(key, std::move(value));
    }
}

void Prefs::SetDeferred(std::string_view key, std::function<std::string()> make) {
    deferred.insert_or_assign(std::string(key), std::move(make));
}

bool Prefs::Decode(std::string_view key, const std::function<bool(const std::string&)>& decode) {
    const auto accepts = [&](const PrefValue& value) {
        const auto* text = std::get_if<std::string>(&value);
        return text && decode(*text);
    };
    const PrefValue* stored = Find(key);
    if (!stored || *stored == PrefValue(std::string())) return false;
    if (accepts(*stored)) return true;

    SetAside(key, *stored);
    const PrefValues backup = store.LoadBackup();
    const auto spare = backup.find(key);
    const bool isRestored = spare != backup.end() && accepts(spare->second);
    Set(key, isRestored ? spare->second : std::string());
    Log::Warning("the saved \"{}\" is damaged; it is set aside and replaced by {}", key,
                 isRestored ? "its backup" : "its defaults");
    return isRestored;
}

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
        changed.clear();
        isFailing = false;
    } catch (const StoreError& fault) {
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
