#pragma once

#include "engine/scene/Node.h"

/// Lifts pickups and dropped items, flies them into the player and credits them. On a child of the player, beside the
/// trigger box that reports them to the player's `CharInteractor`.
class CoinMagnetController : public Behaviour {
public:
    /// Drops then come by themselves, from anywhere.
    bool shouldAbsorbEverywhere = true;

    /// Its tag, which must be lootable, says what the object is worth. Does nothing for one that is already on its way.
    void Loot(Node& itemObject);
    /// Reaches over the whole island for that long.
    void IncreaseSize(float duration);

private:
    void EndEnlargement();
    void SetSize(Vec3 size) const;

    /// Calls of `IncreaseSize` whose time is not up.
    int enlargements = 0;
    Vec3 authoredSize;
};
