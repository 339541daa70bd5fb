#pragma once

struct PrefabData;

/// One template for each `WeaponType`, under its name.
void AddWeaponTemplates(PrefabData& data);
