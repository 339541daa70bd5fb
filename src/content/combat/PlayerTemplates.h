#pragma once

#include <string>
#include <vector>

struct PrefabData;

/// The names of the models, by `PlayerSkinType`.
std::vector<std::string> PlayerOutfits();

/// "Player", and the widgets "HpBar", "AmmoDisplay" and "RangeArea".
void AddPlayerTemplates(PrefabData& data);
