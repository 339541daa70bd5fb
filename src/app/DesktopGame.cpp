/*
 * Runs the game in a window that opens where the last one was closed. The members are built in the
 * order the class declares them, and each leans on earlier ones: the window on the data folder,
 * the app on the clock, the store and the devices that the window makes. After that, `Turn` either
 * plays and draws a frame or waits for events.
 */
#include "app/DesktopGame.h"

#include <thread>

#include "engine/audio/Audio.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Guard.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace {

// Without a file, as on a first launch, there is no place to give.
std::optional<WindowPlace> LastPlace(const std::filesystem::path& dataFolder) {
    const std::optional<std::string> text = files::Read(dataFolder / DesktopGame::windowPlaceFile);
    return text ? WindowPlace::Parse(*text) : std::nullopt;
}

}  // namespace

DesktopGame::DesktopGame(const App::Settings& settings)
    : dataFolder(settings.dataFolder),
      window("Islehold", LastPlace(dataFolder)),
      store(dataFolder),
      app(clock, store, WithDevice(settings)) {
    Service<Audio>().UseSpeaker(Speaker::OpenDefault());
    if (const std::optional<Picture> icon = Picture::ReadPng(files::ProgramFolder() / "baked" / "window-icon.png")) {
        window.SetIcon(icon->width, icon->height, icon->pixels);
    }
    window.Show();
}

DesktopGame::~DesktopGame() {
    // A failure costs no more than the remembered place, so it is logged and the shutdown goes on.
    if (!files::Write(dataFolder / windowPlaceFile, window.Place().Format())) {
        Log::Warning("cannot keep the window's place in {}", dataFolder.string());
    }
}

void DesktopGame::Turn() {
    for (const InputEvent& event : window.Poll()) app.Send(event);
    // Nobody plays while another window has the focus or this one is minimized: the game stands still, silent.
    Service<Audio>().SetSilenced(window.IsAway());
    if (window.IsAway()) {
        // No frame is played here, but the size may have changed since the last one, so the screen
        // is fitted again before drawing.
        if (window.TakeExposure()) {
            FitScreen();
            Draw();
        }
        window.WaitForEvents();
        app.Resume();
        return;
    }
    FitScreen();
    app.Frame();
    Draw();
    std::this_thread::sleep_for(std::chrono::duration<double>(pacer.SecondsUntilNextFrame(clock.Seconds())));
}

// Called while the members are being built: `window` must already exist, and `app` takes the
// result. It changes a copy, so the caller's settings stay as they were.
App::Settings DesktopGame::WithDevice(App::Settings settings) {
    settings.device = window.MakeDevice();
    settings.haptics = window.MakeHaptics();
    return settings;
}

void DesktopGame::FitScreen() const {
    const Viewport& picture = window.Metrics().picture;
    const SafeInsets insets = window.Insets();
    auto& screen = Service<Screen>();
    screen.size = Vec2(picture.width, picture.height);
    screen.safeInsetTop = insets.top;
    screen.safeInsetBottom = insets.bottom;
    screen.safeInsetLeft = insets.left;
    screen.safeInsetRight = insets.right;
}

void DesktopGame::Draw() {
    const WindowMetrics& metrics = window.Metrics();
    const Vec2 bottomLeft(metrics.picture.x, metrics.pixelHeight - metrics.picture.y - metrics.picture.height);
    Guarded("drawing", [&] { Service<Renderer>().Draw(bottomLeft); });
    window.Present();
}
