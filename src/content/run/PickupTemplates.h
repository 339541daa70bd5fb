#pragma once

#include "engine/tween/TweenHandle.h"

class Node;
struct PrefabData;

/// For a `LoopingTween`: the bobbing of what waits to be picked up.
Tween Hover(Node& node);

/// What enemies leave behind: the currencies, "Loot" and the pieces of armour that it shows; and the level-up's ghost.
void AddPickupTemplates(PrefabData& data);
