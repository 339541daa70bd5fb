#pragma once

#include <filesystem>
#include <string_view>

#include "app/App.h"
#include "engine/prefs/SqliteStore.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Window.h"

/// The game in a window, on the system's clock. Owned by main().
class DesktopGame {
public:
    /// Throws a `LaunchError`, with the save untouched, when it cannot start.
    explicit DesktopGame(const App::Settings& settings);
    /// Keeps the window's place for the next launch.
    ~DesktopGame();

    /// Beside the save.
    static constexpr std::string_view windowPlaceFile = "window.txt";

    bool IsOpen() const { return !window.IsClosed(); }
    /// One turn of the main loop: plays and draws a frame and rests until the next is due. While the window is
    /// minimized or has lost the focus it only sleeps, and draws the same picture again when the system asks.
    void Turn();

private:
    App::Settings WithDevice(App::Settings settings);
    void FitScreen() const;
    void Draw();

    // The window comes before the store, so that a missing display leaves the data folder alone.
    std::filesystem::path dataFolder;
    Window window;
    SqliteStore store;
    SystemClock clock;
    FramePacer pacer;
    App app;
};
