/*
 * Takes an exclusive lock on the data folder itself, through a descriptor that stays open as long
 * as the object lives. Closing it gives the lock back.
 */
#include "platform/FolderLock.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/LaunchError.h"

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) == 0) descriptor = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (!error) error.assign(errno, std::generic_category());
        throw LaunchError(fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
    }
    // LOCK_NB makes a taken lock fail at once instead of waiting for the other process.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed by hand.
        close(descriptor);
        throw LaunchError(fmt::format("another copy of the game is using the save in {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}
