#pragma once

#include <functional>
#include <string>

/// One value of the preferences, read when first asked for and written through when set. Owned by the `DataManager`.
template <class T>
class SavedValue {
public:
    SavedValue(std::string saveString, T defaultValue, bool saveOnChange, std::function<void()> onChange = {});

    const T& Value();
    void SetValue(T value);
    /// Writes the value that is held, without loading it first.
    void Save();
    std::string ToString();
    operator T() { return Value(); }

private:
    bool IsLoaded() const;

    std::string _saveString;
    T _currentValue;
    T _defaultValue;
    bool _saveOnChange;
    std::function<void()> _onChanged;
    /// Numbers do without it: their lowest value stands for "not loaded".
    bool Initialised = false;
};

using SavedInt = SavedValue<int>;
using SavedFloat = SavedValue<float>;
using SavedBool = SavedValue<bool>;
using SavedString = SavedValue<std::string>;
