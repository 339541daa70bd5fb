#pragma once

#include <filesystem>

struct DesktopOptions {
    /// Empty: the user's data folder.
    std::filesystem::path dataFolder;
    std::filesystem::path configFile;
    bool isDebuggerEnabled = false;
};

/// Plays the game in a window until that is closed. Throws a `LaunchError`, with the save untouched, when it cannot.
void PlayOnDesktop(const DesktopOptions& options);
