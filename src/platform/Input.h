#pragma once

#include <string>
#include <variant>

/// A finger, or the mouse with its left button. The position is in pixels of the game's picture, from its top left
/// corner with y down; a pointer that is held may leave the picture.
struct PointerEvent {
    enum class Kind {
        Down,
        Move,
        Up,
        /// The system took the pointer away: let go without a click.
        Cancel,
    };

    Kind kind = Kind::Down;
    /// The same from `Down` to `Up`. The mouse is 0.
    int id = 0;
    float x = 0;
    float y = 0;
};

/// The keys that push the joystick have changed. Right and up are positive; the length is 1, or 0 when all are let go.
struct StickEvent {
    float horizontal = 0;
    float vertical = 0;
};

/// The mouse's wheel, or two fingers on a touchpad, turned over the picture. The position is as a pointer's; the steps
/// are notches of a wheel, and may be fractions: positive ones ask to see more of what lies above, or to the right.
struct WheelEvent {
    float x = 0;
    float y = 0;
    float horizontalSteps = 0;
    float verticalSteps = 0;
};

/// Typing, for the text field that has the focus.
struct TextEvent {
    enum class Kind { Insert, Backspace, Submit };

    Kind kind = Kind::Insert;
    /// UTF-8; only for `Insert`.
    std::string text;
};

/// The keyboard's Escape: the way back that a phone's system button gives.
struct BackEvent {};

using InputEvent = std::variant<PointerEvent, StickEvent, TextEvent, WheelEvent, BackEvent>;
