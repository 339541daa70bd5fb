/*
 * Looks up a motor strength and a duration for each pattern and passes them to the motor, if one
 * is set: Success runs it at 0.7 for 120 milliseconds.
 */
#include "platform/Haptics.h"

namespace {

struct Pulse {
    float strength;
    int milliseconds;
};

Pulse PulseOf(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Selection: return {0.45f, 15};
        case HapticPattern::Success: return {0.7f, 120};
        case HapticPattern::Warning: return {0.8f, 180};
        case HapticPattern::Failure: return {1.0f, 300};
        case HapticPattern::LightImpact: return {0.25f, 25};
        case HapticPattern::MediumImpact: return {0.55f, 50};
        case HapticPattern::HeavyImpact: return {1.0f, 100};
        case HapticPattern::RigidImpact: return {1.0f, 25};
        case HapticPattern::SoftImpact: return {0.2f, 90};
    }
    // Reached only by a value outside the enumeration. Without a default, compilers can warn when
    // a new pattern has no case.
    return {0, 0};
}

}  // namespace

void Haptics::Play(HapticPattern pattern) const {
    const Pulse pulse = PulseOf(pattern);
    if (motor) motor(pulse.strength, pulse.milliseconds);
}
