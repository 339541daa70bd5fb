#pragma once

#include "content/combat/Walker.h"

struct PrefabData;

/// A walker that finds its own way. It falls until it has reached the island's floor. Its model, if it has one, is
/// drawn turning after it (`EasedTurn`).
CharActor& AddChaser(Node& root, const CombatantShape& shape, float mass = 1);

/// Zombies, elites, bandits with their skins, and what the special zombies leave about.
void AddEnemyTemplates(PrefabData& data);
