#pragma once

#include "engine/tween/TweenHandle.h"

class LootController;
class Node;
struct PrefabData;

/// For a `LoopingTween`: the bobbing of what waits to be picked up.
Tween Hover(Node& node);
/// Keeps the holder turned to the camera, with a model in it that spins and glints like a coin.
void AddTurningModel(Node& holder, std::string_view modelName, float scale);
/// A `LootController` with all that shows its item, but nothing to pick it up by.
LootController& AddLootDisplay(Node& root);

/// What enemies leave behind: the currencies, "Loot" and the pieces of armour that it shows; and the level-up's ghost.
void AddPickupTemplates(PrefabData& data);
