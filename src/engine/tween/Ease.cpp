#include "engine/tween/Ease.h"

#include "engine/math/Scalar.h"

namespace {

/// Overshoots by a tenth of the way.
constexpr float overshoot = 1.70158f;
/// The same for two halves, each of which covers half of the way.
constexpr float halfOvershoot = overshoot * 1.525f;

float InBack(float t, float pull) {
    return t * t * ((pull + 1) * t - pull);
}

/// A fall and three bounces, each half as long as the one before.
float OutBounce(float t) {
    const float time = t * 2.75f;
    const auto bounce = [time](float apexTime, float height) {
        return (time - apexTime) * (time - apexTime) + 1 - height;
    };
    if (time < 1) return bounce(0, 1);
    if (time < 2) return bounce(1.5f, 1.0f / 4);
    if (time < 2.5f) return bounce(2.25f, 1.0f / 16);
    return bounce(2.625f, 1.0f / 64);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * pi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InBack: return InBack(t, overshoot);
        case Ease::OutBack: return 1 - InBack(left, overshoot);
        case Ease::InOutBack:
            return t < 0.5f ? InBack(2 * t, halfOvershoot) / 2 : 1 - InBack(2 * left, halfOvershoot) / 2;
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}
