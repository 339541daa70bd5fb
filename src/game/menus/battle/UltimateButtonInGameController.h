#pragma once

#include "engine/ui/controls/Slider.h"

/// The battle tab's button that casts the equipped ultimate ability during a wave.
///
/// TODO: the ability's icon, the charging and the cast.
class UltimateButtonInGameController : public Behaviour {
public:
    Ref<Slider> progressSlider;

    void SetUp() {}
    void UpdateStatus(float progress) const { progressSlider->SetValue(progress); }
};
