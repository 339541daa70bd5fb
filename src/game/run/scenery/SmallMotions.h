#pragma once

#include "engine/scene/Node.h"

// Motions that a template gives to one of its nodes, which owns them. All run in game time.

/// Turns slowly about the world's vertical.
class GlobalSmoothRotation : public Behaviour {
    void OnFrame() override;
};

/// Turns about the node's own axes.
class Rotate : public Behaviour {
public:
    float speed = 1;
    /// Degrees a second at speed 1.
    Vec3 eulerAngles;

private:
    void OnFrame() override;
};

/// Tilts toward the camera but never turns sideways, whatever its parent does.
class FaceCamera : public Behaviour {
    void OnLateFrame() override;
};

/// Starts the `ClipPlayer` and any effect of its node at a random place, so that neighbouring coins are not in step.
class CoinAnimationController : public Behaviour {
    void OnFirstFrame() override;
};

/// Blinks now and then.
class EyeBlink : public Behaviour {
public:
    Ref<Node> eye1, eye2;

private:
    void OnFirstFrame() override { Start(KeepBlinking()); }

    Routine KeepBlinking();
};
