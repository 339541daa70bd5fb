#pragma once

#include "game/base/Turret.h"

struct PrefabData;

/// "BulletTurret" and the other fourteen, their popup, and "Drone".
void AddTurretTemplates(PrefabData& data);

/// Only the look of a turret, on a new child; it needs no running game.
void AddTurretLook(Node& parent, TurretType type);
