#pragma once

#include <vector>

#include "engine/scene/Node.h"

class WallController;

/// A rectangle of ground that the player buys, and the walls that then rise around it. Part of the level.
class ExpandController : public Behaviour {
public:
    // TODO: the price, paying, and raising the walls.
    bool wallsGenerated = false;
    std::vector<Ref<WallController>> walls;

    void LevelUp() {}
    int zoneUnlockCost = 0;

    void PayToUnlock(int /*amount*/) {}
};
