#pragma once

#include "game/base/turrets/TurretSpawner.h"

/// The side of a turret spot's square. Buying moves the player to 1.5 from its middle along both x and z.
inline constexpr float turretSpotSize = 2.8f;

/// A new last child of `parent`, whose local y must be up. `yaw` is the heading of the turret at rest.
TurretSpawner& AddTurretSpot(Node& parent, Vec3 localPosition, float yaw, int uid, TurretType type);
