#pragma once

#include "game/base/DestructibleBehaviour.h"

/// One segment of the base's wall, owned by its expansion zone. A broken one stays in place until it is repaired.
class WallController : public DestructibleBehaviour {
public:
    bool broken = false;

    // TODO: levels, models, the feedback of a hit, opening the way once broken, and repair.
    bool GetHit(float damage) override {
        hp -= damage;
        broken = hp <= 0;
        return broken;
    }
};
