#pragma once

#include <filesystem>

/// Keeps other copies of the game out of a data folder. The system lets go of it when the process ends, however it
/// ends.
class FolderLock {
public:
    /// Makes the folder if need be. Throws `LaunchError` when it cannot be written or is taken.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};
