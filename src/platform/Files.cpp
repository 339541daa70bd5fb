/*
 * Finds the folders that the game runs from and saves in, and reads, replaces and lists files.
 * Read and Write report failure through their result, while a missing home or a temporary folder
 * that cannot be made throws a LaunchError.
 */
#include "platform/Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/LaunchError.h"

namespace fs = std::filesystem;

namespace files {

const fs::path& ProgramFolder() {
#ifdef __EMSCRIPTEN__
    static const fs::path folder = "/";
#else
    // Linux links this path to the running executable, so the result does not depend on the
    // working directory. The static is worked out once, at the first call.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
#endif
    return folder;
}

fs::path UserDataFolder() {
    const auto folderIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return fs::path(value ? value : "");
    };
    // A relative XDG_DATA_HOME is passed over, as is an unset one. With HOME=/home/ann the next
    // line then gives /home/ann/.local/share/islehold.
    if (const fs::path data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / "islehold";
    if (const fs::path home = folderIn("HOME"); !home.empty()) return home / ".local/share/islehold";
    throw LaunchError("there is no home folder to keep the save in; name one with --data-dir");
}

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    std::ifstream stream(file, std::ios::binary);
    // On Linux a folder can be opened for reading, so the stream alone does not tell it from a
    // file.
    if (!stream || fs::is_directory(file, error)) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

bool Write(const fs::path& file, std::string_view content) {
    // Made whole beside the file first, so that a kill or a full disk leaves its old content in place.
    const fs::path draft = fs::path(file) += ".new";
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    // Closing flushes the buffer, so a full disk may show only here. The stream must be checked
    // after this and before the rename.
    stream.close();
    std::error_code error;
    if (stream.good()) fs::rename(draft, file, error);
    const bool isWritten = stream.good() && !error;
    // This reuses `error`, so the outcome has to be settled before it.
    if (!isWritten) fs::remove(draft, error);
    return isWritten;
}

std::vector<fs::path> List(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> found;
    std::error_code error;
    // When the folder cannot be opened, the iterator starts at its end and the loop does not run.
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) found.push_back(entry.path());
    }
    // The file system lists entries in no particular order.
    std::ranges::sort(found);
    return found;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "islehold-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's, so `pattern` holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw LaunchError("cannot make a temporary folder like " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace files
