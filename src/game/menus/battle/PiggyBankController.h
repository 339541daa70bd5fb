#pragma once

#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Label.h"

/// The battle tab's piggy bank, which fills during an infinite wave.
///
/// TODO: the look of a full one, and the animation of the bar.
class PiggyBankController : public Behaviour {
public:
    Ref<Slider> progressSlider;
    Ref<Label> countText;

    void UpdateStatus(float progress, int actualResourceCount) const {
        progressSlider->SetValue(progress);
        countText->SetText(std::to_string(actualResourceCount));
    }
};
