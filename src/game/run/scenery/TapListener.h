#pragma once

#include "engine/scene/Node.h"

class ExpandController;

/// Raises a zone's walls by a level, for free, when the collider of its node is tapped.
class TapListener : public Behaviour {
public:
    Ref<ExpandController> expand;

private:
    void OnCreate() override;

    void OnPressOnWorld(Vec2 pixel);
};
