#pragma once

struct PrefabData;

/// One level for each entry of assets/levels, under the entry's name.
void AddLevelTemplates(PrefabData& data);

/// Refuses a cap on the enemies alive at once that the crates and barrels of a level fill by themselves: they count
/// towards it, so its first wave would wait for ever. Throws a `LaunchError`.
void RequireRoomForEnemies(int maxEnemyCountAtOnce);
