#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/assets/AssetValue.h"
#include "platform/Log.h"

/// The path of a file or folder below assets/.
std::filesystem::path AssetPath(const std::filesystem::path& relative);

/// Logs, once for each name, that the game asked for an asset that does not exist.
void ReportMissingAsset(std::string_view kind, std::string_view name);
/// All that were reported since the process began, as "kind name".
const std::set<std::string>& MissingAssets();

/// One parsed asset file. Comments are allowed in it.
class AssetFile {
public:
    /// Throws `AssetError` when it cannot be read or is not JSON.
    explicit AssetFile(const std::filesystem::path& path);

    AssetValue Root() const { return {*json, name}; }

private:
    std::string name;
    std::shared_ptr<const Json> json;
};

/// The named entries of all JSON files below one folder; each file is an object of name and entry. A file that does
/// not parse and a name that is used twice are logged as errors.
class AssetFolder {
public:
    explicit AssetFolder(const std::filesystem::path& folder);

    /// Null when there is none.
    const AssetValue* Find(std::string_view name) const;
    /// By file, then in the order written.
    const std::vector<std::string>& Names() const { return names; }

private:
    void AddFile(const std::filesystem::path& path);

    std::vector<AssetFile> files;
    std::vector<std::string> names;
    std::map<std::string, AssetValue, std::less<>> entries;
};

/// Typed, shared, unchanging definitions, each made from its entry when first asked for. A library holds no state of
/// a launch, so it is usually a function's static.
template <class T>
class AssetLibrary {
public:
    /// Throws `AssetError` (see `AssetValue::Fail`) for a bad entry.
    using Parser = std::function<T(const std::string& name, const AssetValue& entry)>;

    AssetLibrary(std::string kind, const std::filesystem::path& folder, Parser parse)
        : kind(std::move(kind)), source(folder), parse(std::move(parse)) {}

    const AssetFolder& Source() const { return source; }
    const std::vector<std::string>& Names() const { return source.Names(); }
    bool Has(std::string_view name) const { return source.Find(name) != nullptr; }

    /// Null, with an error in the log, when the entry is missing or bad. The address stays valid.
    const T* Find(std::string_view name) const {
        if (const auto known = made.find(name); known != made.end()) return known->second.get();
        const AssetValue* entry = source.Find(name);
        if (!entry) {
            ReportMissingAsset(kind, name);
            return nullptr;
        }
        // Entered while still empty, so that entries which refer to each other in a circle come to an end.
        auto& [key, definition] = *made.emplace(name, nullptr).first;
        try {
            definition = std::make_unique<T>(parse(key, *entry));
        } catch (const AssetError& fault) {
            Log::Error("{}", fault.what());
        }
        return definition.get();
    }

private:
    std::string kind;
    AssetFolder source;
    Parser parse;
    mutable std::map<std::string, std::unique_ptr<T>, std::less<>> made;
};
