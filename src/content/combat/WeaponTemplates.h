#pragma once

#include "game/combat/weapons/WeaponType.h"

class ParticleEffect;
class Rig;
struct PrefabData;

/// One template for each `WeaponType`, under its name.
void AddWeaponTemplates(PrefabData& data);

/// The flash or flame at the muzzle of that kind's model. It waits to be played.
ParticleEffect& AddMuzzleEffect(Rig& gun, WeaponType type);
