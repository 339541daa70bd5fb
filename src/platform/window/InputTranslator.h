#pragma once

#include <cstdint>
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

/// Turns the system's mouse, touch and key events into the game's. Owned by the window.
class InputTranslator {
public:
    void Translate(const SDL_Event& event, const WindowMetrics& metrics, std::vector<InputEvent>& out);
    /// For when no release will arrive: the window has lost the focus.
    void LetGoOfEverything(std::vector<InputEvent>& out);

    /// While typing, keys write and do not steer.
    bool isTyping = false;

private:
    struct HeldPointer {
        std::int64_t source;
        PointerEvent last;
    };

    void Point(std::int64_t source, PointerEvent event, const Viewport& picture, std::vector<InputEvent>& out);
    void PressKey(int scancode, bool isDown, std::vector<InputEvent>& out);
    void UpdateStick(std::vector<InputEvent>& out);

    std::vector<HeldPointer> pointers;
    int lastFingerId = 0;
    std::set<int> heldKeys;
    StickEvent stick;
};
