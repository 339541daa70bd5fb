#pragma once

#include <filesystem>

#include "engine/prefs/Store.h"
#include "engine/scene/Engine.h"
#include "platform/Device.h"
#include "platform/Haptics.h"
#include "platform/Input.h"
#include "publisher/RemoteConfig.h"

/// One launch of the game, from the loading scene on. Everything from outside is handed to it, so it runs the same
/// in a window as on virtual clocks without one. Its owner calls `Frame`, and draws with the `Renderer` if it wants to.
class App {
public:
    struct Settings {
        std::filesystem::path dataFolder;
        RemoteConfig config;
        std::uint64_t seed = 1;
        bool isDebuggerEnabled = false;
        Vec2 screenSize{600, 1200};
        /// The share of the loading bar that is full from the start, as the web page that downloaded the game left it.
        float loadingBarStart = 0;
        Device device;
        Haptics haptics;
    };

    /// The clock and the store must outlive it.
    App(Clock& clock, Store& store, const Settings& settings);
    /// Quits in good order: what the game saves on its way out is written.
    ~App();

    /// Takes effect in the next frame.
    void Send(const InputEvent& event);
    /// Never blocks.
    void Frame();
    /// After a time without frames: the game goes on where it was.
    void Resume() { engine.SkipElapsedTime(); }

    /// The main scene is up, and every manager has had its first frame.
    bool HasLoaded() const { return hasLoaded; }

private:
    void ProvidePublisher(const Settings& settings);
    void FollowTextFocus();

    Engine engine;
    bool isTyping = false;
    bool hasLoaded = false;
};
