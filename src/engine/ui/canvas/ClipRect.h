#pragma once

#include "engine/ui/Widget.h"

/// What lies outside its node's rectangle is neither seen nor tapped, on this node and below it.
class ClipRect final : public Widget {
public:
    ClipRect() { ForgoFrameHooks(); }

private:
    void Enter(UiScope& scope) const override {
        const Rect own = scope.ToWorld(rect().LocalRect());
        scope.clip = scope.clip ? scope.clip->Intersection(own) : own;
    }
};
