#pragma once

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "platform/Input.h"
#include "platform/window/Letterbox.h"

union SDL_Event;

/// How the window's own units relate to the game's picture.
struct WindowMetrics {
    int pixelWidth = 0;
    int pixelHeight = 0;
    /// Above 1 on a dense display, where the mouse moves in points.
    float pixelsPerPoint = 1;
    Viewport picture;
};

/// The keys that the game listens to, by their place on the keyboard and under the names that browsers give them.
enum class KeyCode { KeyW, KeyA, KeyS, KeyD, ArrowUp, ArrowLeft, ArrowDown, ArrowRight, Backspace, Enter, Escape };

/// What a key did. A key that is held down repeats its press.
enum class KeyChange { Press, Repeat, Release };

/// Turns the system's mouse, touch and key events into the game's. Owned by the window or the page.
class InputTranslator {
public:
    static constexpr std::int64_t mouseSource = std::numeric_limits<std::int64_t>::min();

    void Translate(const SDL_Event& event, const WindowMetrics& metrics, std::vector<InputEvent>& out);
    /// `source` is the system's number for the finger; `event` is in the window's pixels, and its id is given here.
    void Point(std::int64_t source, PointerEvent event, const Viewport& picture, std::vector<InputEvent>& out);
    /// `event` is in the window's pixels; a turn beside the picture is dropped.
    static void Turn(WheelEvent event, const Viewport& picture, std::vector<InputEvent>& out);
    void PressKey(KeyCode key, KeyChange change, std::vector<InputEvent>& out);
    /// For when no release will arrive: the window has lost the focus.
    void LetGoOfEverything(std::vector<InputEvent>& out);

    /// While typing, keys write and do not steer.
    bool isTyping = false;

private:
    struct HeldPointer {
        std::int64_t source;
        PointerEvent last;
    };

    void UpdateStick(std::vector<InputEvent>& out);

    std::vector<HeldPointer> pointers;
    int lastFingerId = 0;
    std::set<KeyCode> heldKeys;
    StickEvent stick;
};
