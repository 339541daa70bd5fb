#pragma once

#include "engine/scene/Node.h"

class RingRenderer;

/// The ring on the ground that shows the player's attack range during waves, and tells the camera how far to frame. A
/// child of the player.
class RangeArea : public Behaviour {
public:
    Ref<RingRenderer> outerRing;
    /// Around the white ring, which would be lost on snow.
    Ref<RingRenderer> shadeRing;
    Ref<RingRenderer> innerFill;
    /// From a wave's start to its end, while the camera frames for the range. A change of the options shows or hides
    /// the ring, and leaves this alone.
    bool isActive = false;

    /// Showing is refused outside a wave and while the option is off.
    void Active(bool active);
    void OnWaveStart();
    void OnWaveEnd();
    void UpdateRange();
    void SetRange(float range);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
};
