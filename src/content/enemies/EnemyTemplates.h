#pragma once

struct PrefabData;

/// Zombies, elites, bandits with their skins, the Behemoth, and what the special zombies leave about.
void AddEnemyTemplates(PrefabData& data);
