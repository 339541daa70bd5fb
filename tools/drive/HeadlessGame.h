#pragma once

#include <memory>
#include <optional>

#include "app/App.h"
#include "engine/prefs/SqliteStore.h"
#include "engine/render/Picture.h"
#include "platform/Files.h"
#include "platform/OffscreenContext.h"

/// The real game on a virtual clock, without a window, across any number of launches on one save. Owned by the driver,
/// a test or a benchmark. Whatever needs the game running launches it.
class HeadlessGame {
public:
    static constexpr int framesPerSecond = 60;

    /// Without a data folder in the settings it uses a temporary one. Throws a `LaunchError` when it cannot use it.
    explicit HeadlessGame(App::Settings settings = {}, std::int64_t utcSeconds = VirtualClock::defaultUtcSeconds);

    /// Changes hold from the next launch on.
    App::Settings settings;
    VirtualClock clock;
    /// Frames a second of the clock: a slow device runs fewer.
    double frameRate = framesPerSecond;

    bool IsRunning() const { return app.has_value(); }
    /// Runs the loading scene's first frame. Does nothing when the game is running.
    void Launch();
    /// Runs until the main scene is up.
    void FinishLoading();
    void Quit() { app.reset(); }

    void RunFrames(int count);
    void RunSeconds(double seconds);
    /// False when the condition still does not hold after that long.
    bool RunUntil(double seconds, const std::function<bool()>& condition);

    void Send(const InputEvent& event);

    // These two work whether or not the game is running.
    std::optional<PrefValue> Get(std::string_view key);
    void Put(std::string_view key, PrefValue value);

    Picture Shot();

private:
    std::optional<files::TemporaryFolder> temporaryFolder;
    std::optional<SqliteStore> store;
    std::optional<OffscreenContext> context;
    std::optional<App> app;
};
