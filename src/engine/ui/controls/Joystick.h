#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/controls/Control.h"

/// The virtual joystick. Its node is the area in which a finger takes it: the base comes to the finger, and trails it
/// once the knob is at the rim. A thumb that came down on a cover over it, which has gone since, it takes as that thumb
/// moves. The stick keys count as a held finger. While it is not live it reads as let go.
class Joystick final : public Control {
public:
    /// A direct child, resting where it was authored.
    Ref<UiRect> base;
    /// A child of the base.
    Ref<UiRect> knob;
    /// The pull that gives an axis of 1, in canvas units.
    float radius = 60;
    /// Once for each hold, when the stick first leaves the middle.
    Event<> onDragStart;

    Joystick() { ForgoFrameHooks(); }

    /// Right and up are positive; the length is at most 1.
    Vec2 Axes() const { return hold->axes; }
    /// By a finger or by the keys.
    bool IsHeld() const { return hold->hasFinger || hold->axes != Vec2(0); }
    /// A finger brings the base along; the keys leave it where it rests.
    bool IsHeldByFinger() const { return hold->hasFinger; }

    /// Lets go as if the finger were lifted; that finger does nothing more. Keys that stay down count again once the
    /// joystick is enabled anew.
    void Release();

private:
    struct Hold {
        bool hasFinger = false;
        bool hasMoved = false;
        Vec2 center;
        Vec2 axes;
        Vec2 restingPlace;
    };

    void OnCreate() override;
    void OnEnable() override { FollowKeys(); }
    void OnDisable() override { Release(); }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease() override;
    bool TakesDrag(Vec2) const override { return true; }
    bool TakesStrayFinger() const override { return true; }

    void FollowKeys();
    void Push(Vec2 axes);
    void CenterOn(Vec2 point);

    Transient<Hold> hold;
};
