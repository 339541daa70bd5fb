#pragma once

#include "game/combat/projectiles/SeekingProjectile.h"

/// The arrow of the homing arrow upgrade. It curves to the enemy nearest to the player, strikes, and seeks the next
/// until its time is up. Made with no enemy in reach, it destroys itself.
class HomingArrowController : public SeekingProjectile {
public:
    /// From the player.
    float maxDistance = 13;
    float arrowDuration = 4;

    HomingArrowController() : SeekingProjectile(50, 0.1f) {}

private:
    void OnCreate() override;
    void OnFrame() override;

    CharActor* NearestEnemy() const;
    void SearchIfNecessary();
    void Leave();

    bool isLeaving = false;
};
