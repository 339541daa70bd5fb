#pragma once

#include "engine/scene/Behaviour.h"

struct AnimationEvent;

/// Sounds the player's footsteps from the events in its clips. On the node of the `Animator`.
class AnimationEventController : public Behaviour {
public:
    bool isPlayer = false;

private:
    void OnCreate() override;
    void FeetTouch(const AnimationEvent& event) const;
};
