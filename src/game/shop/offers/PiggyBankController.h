#pragma once

#include "engine/particles/ParticleEffect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Label.h"

/// The battle tab's piggy bank, which fills during an infinite wave.
class PiggyBankController : public Behaviour {
public:
    Ref<Slider> progressSlider;
    Ref<Label> countText;
    Ref<ParticleEffect> filledVfx;

    /// At a progress of 1 it is full, which is announced once for each filling.
    void UpdateStatus(float progress, int actualResourceCount);

private:
    void OnEnable() override { justFilled = false; }

    bool justFilled = false;
};
