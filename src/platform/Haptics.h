#pragma once

#include <functional>

enum class HapticPattern {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

/// The device's vibration. A service: `Service<Haptics>().Play(HapticPattern::Success)`.
class Haptics {
public:
    /// Runs the motor at a strength from 0 to 1. The application sets it where the device has one.
    std::function<void(float strength, int milliseconds)> motor;

    /// Does nothing without a motor.
    void Play(HapticPattern pattern) const;
};
