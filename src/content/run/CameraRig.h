#pragma once

#include "engine/math/Vector.h"

/// The run's shot, from the feet of the player that it follows. It looks down at the angle of the other shots, but
/// ahead of him, so that he stands below the middle of the screen, in the middle of what the panels at the top leave
/// free, and what comes at him from ahead shows sooner. At 1:2 it sees 20 across where he stands.
namespace runShot {

inline constexpr Vec3 offset{0, 44, -32.7f};
inline constexpr Vec3 focus{0, 0, 4};

}  // namespace runShot
