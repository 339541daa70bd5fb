#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Device.h"
#include "platform/Haptics.h"
#include "platform/window/InputTranslator.h"
#include "platform/window/WindowPlace.h"

struct SDL_Window;

/// How far the system's bars reach into the game's picture, in pixels.
struct SafeInsets {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

/// The game's window with its OpenGL ES 3.0 context, hidden until `Show`. Owned by main(); it must outlive the engine.
class Window {
public:
    /// Opens where it was last, if that is still on a display. Throws a `LaunchError` when there is no display, or it
    /// cannot draw the game.
    explicit Window(const char* title, std::optional<WindowPlace> lastPlace = std::nullopt);
    ~Window();

    /// `pixels` hold `width` x `height` pixels, the top row first, each R, G, B and A in this order in memory.
    void SetIcon(int width, int height, const std::vector<std::uint32_t>& pixels);
    void Show();
    /// What the player has done since the last call. Also brings everything below up to date.
    const std::vector<InputEvent>& Poll();
    /// Sleeps until there is something to poll.
    void WaitForEvents();
    void Present();

    bool IsClosed() const { return isClosed; }
    /// Minimized, hidden, or another window has taken the focus: nobody plays in it.
    bool IsAway() const { return hasLostFocus || IsMinimized(); }
    /// Whether the system has asked for the picture again, as when what covered the window has gone, since the last
    /// call.
    bool TakeExposure() { return std::exchange(isExposed, false); }
    const WindowMetrics& Metrics() const { return metrics; }
    /// Where it is, or where it goes back to when it is no longer maximized.
    WindowPlace Place() const;
    SafeInsets Insets() const;

    // Both refer to this window.
    Device MakeDevice();
    Haptics MakeHaptics();

private:
    struct Library {
        Library();
        ~Library();
    };
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    void Measure();
    /// Takes its position and size as the place to come back to.
    void KeepPlace();
    void SettleIntoPlace();
    void SetTyping(bool isTyping);
    bool IsMinimized() const;

    Library library;
    /// Where it opens, unless it opens in the middle of the screen, until it has gone there.
    std::optional<WindowPlace> placeToOpen;
    Owned<SDL_Window> window;
    Owned<void> context;
    WindowMetrics metrics;
    WindowPlace normalPlace;
    InputTranslator translator;
    std::vector<InputEvent> events;
    bool isClosed = false;
    /// A window that opens without the focus is played in all the same.
    bool hasLostFocus = false;
    bool isExposed = false;
};
