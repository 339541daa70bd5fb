#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

/// Default-constructed, it is no rotation. `a * b` applies b first; `q * v` turns a vector.
using Quat = glm::quat;

/// Degrees, applied about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

/// Each angle in [0, 360). Looking straight up or down, y and z mean the same: all of it is given to y.
Vec3 EulerOf(Quat rotation);

Quat AngleAxis(float degrees, Vec3 about);

/// Turns +z along `forward`, with +y as near to `up` as it can be. No rotation when `forward` has no direction.
Quat LookRotation(Vec3 forward, Vec3 up = axis::up);

/// The shortest turn that takes one direction to the other.
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

float Angle(Quat from, Quat to);

/// Both go the short way round and clamp `t`. `Lerp` is the cheaper; `Slerp` turns at an even rate.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
