#pragma once

#include "engine/math/Vector.h"

namespace MathUtil {

/// The point of the unit circle at that many degrees, counted from +x toward +y.
inline Vec2 AngularPos(float angle) {
    return {std::cos(Radians(angle)), std::sin(Radians(angle))};
}

}  // namespace MathUtil
