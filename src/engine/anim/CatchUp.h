#pragma once

#include "engine/scene/Node.h"

/// Draws its node from a place beside its parent's, closing in on the parent's place in a short time, for what is seen
/// to leave from one place while it moves from another. Only the node's own place changes, so whatever reads the parent
/// is left as it is; at rest the node lies on its parent.
class CatchUp : public Behaviour {
public:
    /// How long it takes to close in, in game time.
    float seconds = 0.06f;

    /// Draws the node at `place` now.
    void StartFrom(Vec3 place);

private:
    void OnEnable() override { Rest(); }
    void OnDisable() override { Rest(); }
    void OnFrame() override;
    void Rest();

    /// From the parent's place, in its space.
    Vec3 offset{0};
    float left = 0;
};
