/*
 * Gives a setting of type T a copy in memory over its entry in `Prefs`. `Value` reads the entry on
 * the first access and then answers from the copy, and `SetValue` replaces the copy, saves it if
 * asked to, and only then notifies. Loading never notifies.
 */
#include "game/core/publishing/SavedValue.h"

#include <fmt/format.h>

#include "engine/math/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Engine.h"

namespace {

int Read(const std::string& key, int fallback) {
    return Service<Prefs>().GetInt(key, fallback);
}

float Read(const std::string& key, float fallback) {
    return Service<Prefs>().GetFloat(key, fallback);
}

// Kept as an integer: 1 is true and any other stored number reads as false.
bool Read(const std::string& key, bool fallback) {
    return Read(key, fallback ? 1 : 0) == 1;
}

std::string Read(const std::string& key, const std::string& fallback) {
    return Service<Prefs>().GetString(key, fallback);
}

}  // namespace

template <class T>
SavedValue<T>::SavedValue(std::string saveString, T defaultValue, bool saveOnChange, std::function<void()> onChange)
    : _saveString(std::move(saveString)),
      _currentValue(std::numeric_limits<T>::lowest()),
      _defaultValue(std::move(defaultValue)),
      _saveOnChange(saveOnChange),
      _onChanged(std::move(onChange)) {}

template <class T>
const T& SavedValue<T>::Value() {
    // The flag serves bool and string, where false and the empty string are ordinary values and
    // cannot stand for "not loaded".
    if (!IsLoaded()) {
        _currentValue = Read(_saveString, _defaultValue);
        Initialised = true;
    }
    return _currentValue;
}

template <class T>
void SavedValue<T>::SetValue(T value) {
    _currentValue = std::move(value);
    Initialised = true;
    // Saving comes first, so a listener that reads the preferences finds the new value. It is also
    // called when the value set equals the old one.
    if (_saveOnChange) Save();
    if (_onChanged) _onChanged();
}

template <class T>
void SavedValue<T>::Save() {
    if constexpr (std::is_same_v<T, bool>) {
        Service<Prefs>().SetInt(_saveString, _currentValue ? 1 : 0);
    } else {
        Service<Prefs>().Set(_saveString, _currentValue);
    }
}

template <class T>
std::string SavedValue<T>::ToString() {
    if constexpr (std::is_same_v<T, bool>) {
        return FormatBool(Value());
    } else if constexpr (std::is_same_v<T, float>) {
        return FormatNumber(Value());
    } else {
        return fmt::to_string(Value());
    }
}

template <class T>
bool SavedValue<T>::IsLoaded() const {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
        return _currentValue != std::numeric_limits<T>::lowest();
    } else {
        return Initialised;
    }
}

// The member templates are defined in this source file, so another T needs its own line here to
// link.
template class SavedValue<int>;
template class SavedValue<float>;
template class SavedValue<bool>;
template class SavedValue<std::string>;
