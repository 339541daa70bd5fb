#pragma once

struct PrefabData;

/// "BulletTurret" and the other fourteen, and "Drone".
void AddTurretTemplates(PrefabData& data);
