/*
 * Plays touches, wheel turns and the back button by sending input events and running a frame after
 * each, so the game handles them one by one. Taps and drags are complete when they return, but a
 * held stick lasts across calls: `thumb` and `pull` remember where it is.
 */
#include "drive/Fingers.h"

#include "drive/Aiming.h"
#include "drive/Arguments.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Joystick.h"

namespace {

using Kind = PointerEvent::Kind;

constexpr int fingerId = 1;
// An id of its own lets the thumb stay on the joystick while the finger taps or drags.
constexpr int thumbId = 2;
constexpr int dragFrames = 15;

}  // namespace

void Fingers::Tap(Vec2 point) {
    Touch(Kind::Down, fingerId, point);
    Touch(Kind::Up, fingerId, point);
}

void Fingers::Drag(Vec2 from, Vec2 to) {
    Touch(Kind::Down, fingerId, from);
    for (int frame = 1; frame <= dragFrames; ++frame) {
        // The 15th step lands exactly on `to`, so the finger has arrived before it lifts.
        Touch(Kind::Move, fingerId, glm::mix(from, to, static_cast<float>(frame) / dragFrames));
    }
    Touch(Kind::Up, fingerId, to);
}

void Fingers::HoldStick(Vec2 push) {
    const Ref joystick = FindInScene<Joystick>();
    if (!joystick || !joystick->IsLive()) throw CommandError("there is no joystick on screen");
    // The joystick's radius is in canvas units; this scales it to pixels of the screen.
    const float radius = joystick->radius * game.settings.screenSize.x / canvasSpace::width;

    // The game lets go of a thumb by itself when it opens a popup.
    if (!thumb || !joystick->IsHeld()) {
        thumb = GripPointOf(*joystick);
        if (!thumb) throw CommandError("the joystick is covered");
        game.Send(PointerEvent{Kind::Down, thumbId, thumb->x, thumb->y});
    }
    // Pixels count downwards, hence the minus. A push of (0, 2) is cut to (0, 1) and puts the
    // thumb one radius above its grip.
    pull = ClampLength(push, 1) * Vec2(radius, -radius);
    Touch(Kind::Move, thumbId, *thumb + pull);
}

void Fingers::ReleaseStick() {
    // `thumb` is emptied before the event goes out, so a second release does nothing.
    if (thumb) Touch(Kind::Up, thumbId, *std::exchange(thumb, std::nullopt) + pull);
}

void Fingers::TurnWheel(Vec2 point, float steps) {
    game.Send(WheelEvent{.x = point.x, .y = point.y, .verticalSteps = steps});
    game.RunFrames(1);
}

void Fingers::PressBack() {
    game.Send(BackEvent{});
    game.RunFrames(1);
}

void Fingers::Touch(Kind kind, int id, Vec2 point) {
    game.Send(PointerEvent{kind, id, point.x, point.y});
    game.RunFrames(1);
}
