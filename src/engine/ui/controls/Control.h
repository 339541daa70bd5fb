#pragma once

#include "engine/ui/Widget.h"

/// A widget that answers a finger. A press goes to the nearest live control at or above the widget that it hit, and no
/// further, even when that one is not interactable. One finger holds it at a time. Points are in the node's own space.
class Control : public Widget {
public:
    Control() { catchesTaps = true; }

    /// The nearest live control at or above the node, which a press on it goes to.
    static Control* Holding(const Node* node) {
        for (; node; node = node->Parent()) {
            if (Control* control = node->Find<Control>(); control && control->IsLive()) return control;
        }
        return nullptr;
    }

    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool interactable) { isInteractable = interactable; }

private:
    friend class PointerRouter;

    virtual void OnPress(Vec2) {}
    virtual void OnDrag(Vec2) {}
    /// Ends every press: lifted, cancelled or taken over.
    virtual void OnRelease() {}
    /// After `OnRelease`, when the finger was lifted over this control.
    virtual void OnClick(Vec2) {}
    /// Whether a click on it acts, and so spends the frame's one tap: a finger lifted off the joystick or a list does
    /// not keep a second finger's tap in the same frame from its button.
    virtual bool AnswersClicks() const { return false; }
    /// A control further down the tree is about to be pressed. True takes the press away from it.
    virtual bool InterceptPress() { return false; }
    /// Whether it keeps a drag that has gone this way, or takes it over from a control further down.
    virtual bool TakesDrag(Vec2) const { return false; }
    /// Whether it takes a stray finger, one that came down where no control took it, once that finger moves while this
    /// is what lies where it came down (as when a cover there has gone since).
    virtual bool TakesStrayFinger() const { return false; }

    bool isInteractable = true;
};
