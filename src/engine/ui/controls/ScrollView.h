#pragma once

#include <cstdint>

#include "engine/ui/controls/Control.h"

/// Lets a finger move the content within this node's rectangle: it coasts when let go and springs back from beyond its
/// ends, in real time. A `ClipRect` beside it hides the rest. Content that is too small to scroll rests by its pivot.
class ScrollView final : public Control {
public:
    /// A direct child.
    Ref<UiRect> content;
    bool scrollsHorizontally = false;
    bool scrollsVertically = true;
    /// Off, content that the finger lets go of stays there, unless it springs back from beyond an end.
    bool coasts = true;

    // 0 shows the left end or the bottom, 1 the right end or the top. Values beyond are taken, and spring back.
    float HorizontalPosition() const { return Position(0); }
    float VerticalPosition() const { return Position(1); }
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }

    /// Moves the content by a wheel's notches, positive ones toward the top or the right end, and no further than its
    /// ends. A list that only runs across takes the vertical notches too, the lower end on its right. False when it
    /// does not scroll that way, so that a view around it may.
    bool TakeWheel(Vec2 steps);

private:
    struct Motion {
        bool isHeld = false;
        Vec2 grip;
        Vec2 offsetAtGrip;
        Vec2 lastOffset;
        Vec2 velocity;
        std::int64_t trackedInFrame = -1;
    };

    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease() override;
    bool InterceptPress() override;
    bool TakesDrag(Vec2 way) const override { return Scrolls(std::abs(way.x) > std::abs(way.y) ? 0 : 1); }
    void OnDisable() override { *motion = {}; }
    void OnLateFrame() override;

    bool Scrolls(int axis) const { return axis == 0 ? scrollsHorizontally : scrollsVertically; }
    Vec2 Offset() const { return content->node().LocalPosition(); }
    void SetOffset(Vec2 offset);
    /// The offsets at which the content rests.
    Rect Range() const;
    float Position(int axis) const;
    void SetPosition(int axis, float position);
    void TrackVelocity(float seconds);
    void Coast(float seconds);

    Transient<Motion> motion;
};
