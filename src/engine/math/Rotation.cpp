/*
 * Builds, compares and blends unit quaternions. Directions are normalized first, and one too short
 * to normalize becomes zero, which the builders turn into no rotation or a fallback axis instead
 * of NaN. `LookRotation` falls back on `FromToRotation`, which relies on `AngleAxis`, while
 * `RotateTowards` combines `Angle` and `Slerp`.
 */
#include "engine/math/Rotation.h"

namespace {

Vec3 AnyPerpendicular(Vec3 direction) {
    // A cross product with a nearly parallel axis would vanish, so a direction close to vertical
    // is crossed with `right` instead.
    return Normalized(Cross(std::abs(direction.y) < 0.9f ? axis::up : axis::right, direction));
}

}  // namespace

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, axis::up) * AngleAxis(degrees.x, axis::right) * AngleAxis(degrees.z, axis::forward);
}

Vec3 EulerOf(Quat rotation) {
    // Doubles, because near the poles the angles come from differences of almost equal numbers.
    constexpr double poleCosine = 0.0001;
    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 &right = basis[0], &up = basis[1], &forward = basis[2];
    const double pitchCosine = std::hypot(forward.x, forward.z);

    // The y angle set here holds for the poles, where z is taken as 0. Away from them `forward`
    // alone gives y, and the y parts of `right` and `up` give z. Pitch stays within 90 degrees
    // either way before wrapping, so -30 reads as 330.
    glm::dvec3 radians(std::atan2(-forward.y, pitchCosine), std::atan2(-right.z, right.x), 0);
    if (pitchCosine > poleCosine) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    }
    const auto wrap = [](double angle) {
        constexpr double noise = 0.0001;  // Degrees. Without this an exact 0 could read as 359.99997.
        const double degrees = glm::degrees(angle);
        return std::abs(degrees) < noise ? 0 : Repeat(static_cast<float>(degrees), 360);
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 about) {
    about = Normalized(about);
    return about == Vec3(0) ? Quat() : glm::angleAxis(Radians(degrees), about);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    // `up` is parallel to `forward` or has no direction, so it cannot settle the roll.
    if (right == Vec3(0)) return FromToRotation(axis::forward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 about = Normalized(Cross(from, to));
    // The cross product vanishes for equal directions, where the angle is 0 and the axis does not
    // matter, and for opposite ones, where a half turn about any perpendicular will do.
    return AngleAxis(Angle(from, to), about == Vec3(0) ? AnyPerpendicular(from) : about);
}

float Angle(Quat from, Quat to) {
    const Quat turn = Inverse(from) * to;
    // The vector part has the sine of half the angle and w its cosine. A quaternion and its
    // negative are the same rotation, so the absolute value picks the shorter turn: w = -1 gives
    // 0, not 360.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // Flipping the sign keeps the rotation but makes the blend take the short way.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The zero test matters for a negative `maxDegrees`, which would otherwise divide by 0.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}
