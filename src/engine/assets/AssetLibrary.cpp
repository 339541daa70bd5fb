/*
 * Loads the JSON files of an asset folder and merges their top-level members into one table of
 * names. The AssetFolder constructor passes each file to AddFile, which parses it through
 * AssetFile. Parse and read failures are thrown as AssetError and logged in the constructor, so a
 * bad file loses its own entries and the others still load.
 */
#include "engine/assets/AssetLibrary.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string>& Missing() {
    static std::set<std::string> missing;
    return missing;
}

std::string ShortName(const fs::path& path) {
    // The relative path is empty when none can be formed, and starts with ".." when the file lies
    // outside assets; both keep the full path.
    const fs::path relative = path.lexically_relative(AssetPath(""));
    return (relative.empty() || *relative.begin() == ".." ? path : relative).string();
}

}  // namespace

fs::path AssetPath(const fs::path& relative) {
    return files::ProgramFolder() / "assets" / relative;
}

void ReportMissingAsset(std::string_view kind, std::string_view name) {
    if (Missing().insert(fmt::format("{} {}", kind, name)).second) Log::Error("there is no {} \"{}\"", kind, name);
}

const std::set<std::string>& MissingAssets() {
    return Missing();
}

AssetFile::AssetFile(const fs::path& path) : name(ShortName(path)) {
    const std::optional<std::string> text = files::Read(path);
    if (!text) throw AssetError(name + ": cannot be read");
    try {
        // Entries point into this Json, so it lives behind a shared pointer: its address holds
        // when the vector of files grows and moves its elements.
        json = std::make_shared<const Json>(Json::parse(*text, nullptr, true, /*ignore_comments=*/true));
    } catch (const Json::exception& fault) {
        throw AssetError(name + ": " + fault.what());
    }
}

AssetFolder::AssetFolder(const fs::path& folder) {
    for (const fs::path& path : files::List(folder, ".json")) {
        try {
            AddFile(path);
        } catch (const AssetError& fault) {
            Log::Error("{}", fault.what());
        }
    }
}

const AssetValue* AssetFolder::Find(std::string_view name) const {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

void AssetFolder::AddFile(const fs::path& path) {
    const AssetValue root = files.emplace_back(path).Root();
    for (const auto& [name, member] : root.Members()) {
        const AssetValue entry(member.Raw(), root.Where() + ": " + name);
        // A map's emplace leaves an existing entry alone, so the first file to use a name wins,
        // and the name is listed once.
        if (const auto [first, isNew] = entries.emplace(name, entry); isNew) {
            names.push_back(name);
        } else {
            Log::Error("{}: the name is already used by {}", entry.Where(), first->second.Where());
        }
    }
}
