#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

/// The folder of the running program. "assets", "baked" and "config" lie in it.
const std::filesystem::path& ProgramFolder();

/// Where this user's save belongs; it may not exist yet. Throws a `LaunchError` when the user has no home.
std::filesystem::path UserDataFolder();

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Replaces the file's content, wholly or not at all; false when it cannot be written.
bool Write(const std::filesystem::path& file, std::string_view content);

/// Every file below `folder` with that extension (".json"), sorted. Empty when there is no such folder.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension);

/// A new, empty folder that is removed, with its content, when this object dies.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace files
