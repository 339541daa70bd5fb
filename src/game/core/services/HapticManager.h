#pragma once

#include "engine/scene/Behaviour.h"
#include "platform/Haptics.h"

/// Plays vibration patterns while the player's option allows them. A manager.
class HapticManager : public Behaviour {
public:
    /// Skipped until the first frame has read the option.
    void Haptic(HapticPattern hapticType) const;
    /// Reads the option again.
    void UpdateState();

private:
    void OnCreate() override;
    void OnFirstFrame() override { UpdateState(); }

    bool isHapticsEnabled = false;
};
