#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using PrefValue = std::variant<std::int32_t, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
/// Keys of the `PrefValues` that they go with, each once.
using PrefKeys = std::vector<std::string_view>;

/// A write did not reach the disk, and left it as it was.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the preferences lie between launches. Owned by whoever starts the game; it must outlive the engine.
class Store {
public:
    virtual ~Store() = default;

    virtual PrefValues Load() = 0;
    /// Writes the `changed` keys of `values`, all or none. Throws `StoreError`.
    virtual void Commit(const PrefValues& values, const PrefKeys& changed) = 0;

    /// Empty when there is none, or none that can be read.
    virtual PrefValues LoadBackup() = 0;
    /// Replaces the backup, wholly or not at all. Throws `StoreError`.
    virtual void SaveBackup(const PrefValues& values) = 0;
};
