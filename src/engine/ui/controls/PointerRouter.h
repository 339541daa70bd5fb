#pragma once

#include <vector>

#include "engine/ui/controls/Control.h"

class Ui;

/// What lies under a point of the screen.
struct UiHit {
    Ref<Widget> widget;
    /// No group above it forbids an answer.
    bool isInteractable = true;
    /// Nothing is there but, perhaps, the joystick.
    bool reachesWorld = false;
};

/// Follows each finger from press to lift and tells the control that it holds. Owned by `Ui`; takes screen pixels.
class PointerRouter {
public:
    explicit PointerRouter(Ui& ui) : ui(ui) {}

    void Press(int id, Vec2 pixel);
    void Move(int id, Vec2 pixel);
    void Lift(int id, Vec2 pixel);
    void Cancel(int id);

private:
    struct Finger {
        int id = 0;
        Vec2 start;
        Ref<Control> control;
        /// The control was interactable and has been told of the press.
        bool isPressing = false;
        bool isDragging = false;
        /// It came down where no control took it.
        bool isStray = false;
    };

    Finger* Find(int id);
    bool IsHeld(const Control& control) const;
    void OfferDrag(Finger& finger, Vec2 pixel);
    void OfferStray(Finger& finger, Vec2 pixel);

    Ui& ui;
    std::vector<Finger> fingers;
};
