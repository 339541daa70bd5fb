#pragma once

struct PrefabData;

/// "FloatText" and "LootText".
void AddFloatingTextTemplates(PrefabData& data);
