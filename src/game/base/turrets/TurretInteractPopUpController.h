#pragma once

#include "game/base/turrets/TurretSpawner.h"

/// The offer above the turret spot on which the player stands. His `CharInteractor` makes and destroys it.
class TurretInteractPopUpController : public Behaviour {
public:
    Ref<TurretSpawner> activeTurretSpawner;

    // TODO: the figures and the purchase.
    void SetUp(TurretSpawner& turretSpawner) { activeTurretSpawner = turretSpawner; }
};
