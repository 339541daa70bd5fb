/*
 * Wraps, steps and smooths single numbers. `DeltaAngle` builds on `Repeat`; the other two move a
 * value towards a target without passing it.
 */
#include "engine/math/Scalar.h"

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // `floor` makes negative values wrap upwards: -30 with length 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;  // Rounding can land on either end.
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    constexpr float shortestSmoothTime = 0.0001f;
    const float omega = 2 / std::max(smoothTime, shortestSmoothTime);
    // This is the exact solution of a critically damped spring, not a small-step estimate, so long
    // frames stay stable.
    const float decay = std::exp(-omega * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + omega * offset) * deltaTime;
    const float newOffset = (offset + drift) * decay;
    // A sign change means the target was crossed within this step.
    if (offset * newOffset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - omega * drift) * decay;
    return target + newOffset;
}
