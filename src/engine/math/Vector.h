#pragma once

#include <glm/glm.hpp>

#include "engine/math/Scalar.h"

// The axes are left-handed: +x right, +y up, +z forward. Angles are degrees.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
}  // namespace axis

/// Shorter vectors have no direction.
inline constexpr float shortestDirection = 0.00001f;

inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

template <int N>
float SquaredLength(glm::vec<N, float> v) {
    return glm::dot(v, v);
}

template <int N>
float Length(glm::vec<N, float> v) {
    return std::sqrt(SquaredLength(v));
}

inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}

/// Zero for a vector too short to have a direction.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = Length(v);
    return length > shortestDirection ? v / length : glm::vec<N, float>(0);
}

template <int N>
glm::vec<N, float> ClampLength(glm::vec<N, float> v, float maxLength) {
    const float length = Length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

template <int N>
glm::vec<N, float> MoveTowards(glm::vec<N, float> current, glm::vec<N, float> target, float maxStep) {
    return Length(target - current) <= maxStep ? target : current + ClampLength(target - current, maxStep);
}

/// `t` is clamped to [0, 1].
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
inline Vec3 Flat(Vec3 v) {
    return WithY(v, 0);
}

/// Between the world and the ground plane, whose second coordinate is z.
inline Vec2 ToGround(Vec3 v) {
    return {v.x, v.z};
}
inline Vec3 FromGround(Vec2 v, float y = 0) {
    return {v.x, y, v.y};
}

/// In [0, 180]; 0 when either has no direction.
float Angle(Vec3 from, Vec3 to);
/// Positive is clockwise when looking down from the tip of `about`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 about = axis::up);

/// In [0, 360), from +z toward +x.
float HeadingOf(Vec3 direction);
Vec3 HeadingDirection(float heading);

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// An axis-aligned box, empty until it is given a point.
struct Bounds {
    Vec3 min{infinity};
    Vec3 max{-infinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The box around this one after it has been moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = axis::forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A rectangle between two corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};
