/*
 * Plays the game in a window on the system's clock: gathers the settings, opens the window and the
 * store, builds the app on them and loops until the window is closed. Unless the window is
 * minimized, a turn of the loop passes on the input, plays a frame, draws it and sleeps until the
 * next is due.
 */
#include "app/Desktop.h"

#include <thread>

#include "app/App.h"
#include "engine/prefs/SqliteStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Guard.h"
#include "platform/Files.h"
#include "platform/window/FramePacer.h"
#include "platform/window/Window.h"

namespace {

void FitScreenTo(const Window& window) {
    const Viewport& picture = window.Metrics().picture;
    const SafeInsets insets = window.Insets();
    auto& screen = Service<Screen>();
    screen.size = Vec2(picture.width, picture.height);
    screen.safeInsetTop = insets.top;
    screen.safeInsetBottom = insets.bottom;
    screen.safeInsetLeft = insets.left;
    screen.safeInsetRight = insets.right;
}

void Draw(Window& window) {
    const WindowMetrics& metrics = window.Metrics();
    // The window measures from the top, the renderer from the bottom: a picture 900 high that
    // starts 60 down in a window of 1000 has its lower edge at 40.
    const Vec2 bottomLeft(metrics.picture.x, metrics.pixelHeight - metrics.picture.y - metrics.picture.height);
    Guarded("drawing", [&] { Service<Renderer>().Draw(bottomLeft); });
    window.Present();
}

void RunUntilClosed(App& app, Window& window, const Clock& clock) {
    FramePacer pacer;
    while (!window.IsClosed()) {
        for (const InputEvent& event : window.Poll()) app.Send(event);
        if (window.IsMinimized()) {
            window.WaitForEvents();
            // The wait must not count as game time. Whatever ended it is polled in the next turn.
            app.Resume();
            continue;
        }
        // Comes first, so that the frame and its drawing go by the same size.
        FitScreenTo(window);
        app.Frame();
        Draw(window);
        std::this_thread::sleep_for(std::chrono::duration<double>(pacer.SecondsUntilNextFrame(clock.Seconds())));
    }
}

}  // namespace

void PlayOnDesktop(const DesktopOptions& options) {
    // The save is opened last, so that whatever else is wrong leaves it alone.
    App::Settings settings;
    settings.dataFolder = options.dataFolder.empty() ? files::UserDataFolder() : options.dataFolder;
    settings.config = LoadRemoteConfig(options.configFile);
    Window window("Islehold");
    SqliteStore store(settings.dataFolder);

    SystemClock clock;
    settings.seed = static_cast<std::uint64_t>(clock.UtcMicroseconds());
    settings.isDebuggerEnabled = options.isDebuggerEnabled;
    settings.device = window.MakeDevice();
    settings.haptics = window.MakeHaptics();
    App app(clock, store, settings);
    window.Show();
    RunUntilClosed(app, window, clock);
}
