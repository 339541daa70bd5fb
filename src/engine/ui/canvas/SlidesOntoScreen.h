#pragma once

#include "engine/scene/Node.h"

class Label;

/// For a node below a world canvas that lies on the ground: slides it along its parent's x, as far as it must and
/// within `reach`, for `label`'s letters to be read whole near the screen's sides. While all of them are beyond a side
/// it stays where it was placed.
class SlidesOntoScreen final : public Behaviour {
public:
    Ref<Label> label;
    /// How far, in the parent's units, the letters may move from their place to either side.
    float reach = 0;

private:
    void OnFirstFrame() override { home = node().LocalPosition(); }
    void OnLateFrame() override;

    Vec3 home;
};
