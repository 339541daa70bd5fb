#pragma once

struct PrefabData;

/// "Player", and the widgets "HpBar", "AmmoDisplay" and "RangeArea".
void AddPlayerTemplates(PrefabData& data);
