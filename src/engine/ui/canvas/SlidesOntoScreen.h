#pragma once

#include "engine/render/sprites/WorldDrawable.h"
#include "engine/scene/Node.h"

class Label;

/// For a node below a world canvas that lies on the ground: slides it along its parent's x, as far as it must for
/// `label`'s letters to be read whole near the screen's sides and beside the columns there, even where that takes them
/// beyond the edge of what they lie on, of which little is left in sight then. There a canvas on the node is drawn over
/// everything, since the squares and walls beside would hide some of the letters. While all of them are beyond a side
/// it stays where it was placed.
class SlidesOntoScreen final : public Behaviour {
public:
    Ref<Label> label;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    /// Where the node stands, and how its canvas is drawn there.
    void PlaceAt(float slide);

    Vec3 home;
    WorldDepth homeDepth = WorldDepth::Ground;
};
