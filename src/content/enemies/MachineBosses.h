#pragma once

#include "engine/scene/Node.h"

enum class MachineKind { Tank, DefenseSystem, Heli };

/// Stands the boss of a boss level, and the fittings that it needs, on a spot straight up the z axis from the player.
void AddMachineBoss(Node& level, MachineKind kind, Vec3 spot);
