#pragma once

#include "drive/HeadlessGame.h"

/// Plays a headless game through its real pointer, taking the frames a player's hand would. Positions are pixels from
/// the top left. Owned by the driver.
class Fingers {
public:
    explicit Fingers(HeadlessGame& game) : game(game) {}

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);

    /// Keeps a thumb on the joystick, pushed that way (right and up, up to length 1), until `ReleaseStick`.
    void HoldStick(Vec2 push);
    void ReleaseStick();

    /// The mouse's wheel, by that many notches: positive ones scroll up.
    void TurnWheel(Vec2 point, float steps);
    /// The keyboard's Escape, the back button of a phone.
    void PressBack();

private:
    void Touch(PointerEvent::Kind kind, int id, Vec2 point);

    HeadlessGame& game;
    /// Where it came down, and how far it has moved from there.
    std::optional<Vec2> thumb;
    Vec2 pull;
};
