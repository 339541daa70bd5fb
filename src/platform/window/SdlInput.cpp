/*
 * Sorts SDL's events by type and feeds them to the rest of `InputTranslator`. Positions are first
 * brought to the window's pixels, because SDL reports the mouse in points and fingers as fractions
 * of the window. Mouse and fingers then share `Point`, the wheel goes to `Turn` and known keys to
 * `PressKey`, while typed text goes straight out.
 */
#include <optional>

#include <SDL.h>

#include "platform/window/InputTranslator.h"

namespace {

using Kind = PointerEvent::Kind;

// Scancodes stand for places, not letters, so the steering keys keep their shape on other layouts:
// on a French keyboard they are the ones marked Z, Q, S and D.
std::optional<KeyCode> KeyOf(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_W: return KeyCode::KeyW;
        case SDL_SCANCODE_A: return KeyCode::KeyA;
        case SDL_SCANCODE_S: return KeyCode::KeyS;
        case SDL_SCANCODE_D: return KeyCode::KeyD;
        case SDL_SCANCODE_UP: return KeyCode::ArrowUp;
        case SDL_SCANCODE_LEFT: return KeyCode::ArrowLeft;
        case SDL_SCANCODE_DOWN: return KeyCode::ArrowDown;
        case SDL_SCANCODE_RIGHT: return KeyCode::ArrowRight;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return KeyCode::Enter;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        default: return std::nullopt;
    }
}

// SDL sends a repeat as another SDL_KEYDOWN, told apart only by its `repeat` field.
KeyChange ChangeOf(const SDL_KeyboardEvent& key) {
    if (key.type == SDL_KEYUP) return KeyChange::Release;
    return key.repeat != 0 ? KeyChange::Repeat : KeyChange::Press;
}

}  // namespace

void InputTranslator::Translate(const SDL_Event& event, const WindowMetrics& metrics, std::vector<InputEvent>& out) {
    // At 2 pixels per point, a click at x = 100 lands on pixel 200. The id of 0 is a placeholder
    // that `Point` replaces.
    const auto mouse = [&](Kind kind, int x, int y) {
        Point(mouseSource, {kind, 0, x * metrics.pixelsPerPoint, y * metrics.pixelsPerPoint}, metrics.picture, out);
    };
    // A touch at 0.5 across a window 1080 pixels wide is at pixel 540.
    const auto finger = [&](Kind kind) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        const PointerEvent inWindow{kind, 0, touch.x * metrics.pixelWidth, touch.y * metrics.pixelHeight};
        if (touch.windowID != 0) Point(touch.fingerId, inWindow, metrics.picture, out);  // A touchpad has no window.
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, event.button.x, event.button.y);
            break;
        // Sent whether or not the button is down; `Point` drops the moves of a mouse that is not
        // held.
        case SDL_MOUSEMOTION: mouse(Kind::Move, event.motion.x, event.motion.y); break;
        case SDL_MOUSEWHEEL: {
            // The steps keep the direction that the system's settings give them.
            const SDL_MouseWheelEvent& wheel = event.wheel;
            // The precise values keep the fractions of a notch that a touchpad sends, which SDL's
            // whole-number steps would lose.
            const WheelEvent turn{.x = wheel.mouseX * metrics.pixelsPerPoint,
                                  .y = wheel.mouseY * metrics.pixelsPerPoint,
                                  .horizontalSteps = wheel.preciseX,
                                  .verticalSteps = wheel.preciseY};
            Turn(turn, metrics.picture, out);
            break;
        }
        case SDL_FINGERDOWN: finger(Kind::Down); break;
        case SDL_FINGERMOTION: finger(Kind::Move); break;
        case SDL_FINGERUP: finger(Kind::Up); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Keys that `KeyOf` does not know are dropped.
            if (const auto key = KeyOf(event.key.keysym.scancode)) PressKey(*key, ChangeOf(event.key), out);
            break;
        // Text comes from here and not from the key events, since only SDL's text input reflects
        // the layout, Shift and composed characters.
        case SDL_TEXTINPUT: out.emplace_back(TextEvent{TextEvent::Kind::Insert, event.text.text}); break;
        default: break;
    }
}
