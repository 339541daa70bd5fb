#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/AssetLibrary.h"
#include "engine/prefs/Store.h"

/// Reads a file of fixtures/saves, where an object stands for its compact JSON text.
inline PrefValues ReadSave(const std::filesystem::path& path) {
    const AssetFile file(path);
    PrefValues values;
    for (const auto& [key, value] : file.Root().Members()) {
        if (value.IsNumber()) {
            values[key] = value.As<int>();
        } else {
            values[key] = value.IsText() ? value.As<std::string>() : value.Raw().dump();
        }
    }
    return values;
}
