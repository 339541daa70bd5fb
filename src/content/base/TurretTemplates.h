#pragma once

struct PrefabData;

/// "BulletTurret" and the other fourteen, their popup, and "Drone".
void AddTurretTemplates(PrefabData& data);
