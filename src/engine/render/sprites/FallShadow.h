#pragma once

#include "engine/render/sprites/SpriteRenderer.h"

/// The shadow that a part of a figure casts straight down while it is off the ground, so that a fall from above reads
/// as one: it lies on the ground that the node's parent stands on, under the part, small and faint while the part is
/// high and fuller as it comes down, and it is not drawn while the part is down. Its node has a `SpriteRenderer` that
/// lies on the ground.
class FallShadow : public Behaviour {
public:
    /// A point of the figure that is on the ground when the figure stands.
    Ref<Node> part;
    /// At this height and above, the shadow is at its smallest and faintest.
    float highest = 4;
    /// Shares of its size and of its color's opacity there.
    float smallest = 0.5f;
    float faintest = 0.45f;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<SpriteRenderer> sprite;
    Vec3 fullScale{1};
    float fullOpacity = 1;
};
