#pragma once

struct PrefabData;

/// One level for each entry of assets/levels, under the entry's name.
void AddLevelTemplates(PrefabData& data);
