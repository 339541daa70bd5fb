#pragma once

#include <vector>

#include "game/base/DestructibleBehaviour.h"
#include "game/base/turrets/TurretGun.h"

class Turret;

/// The body of the `Turret` on its node: it gets a gun for each level, rises from the ground and turns to the target.
class TurretSharedController : public DestructibleBehaviour {
public:
    Ref<Turret> turret;
    /// All that is seen of it.
    Ref<Node> model;
    /// The column, which only turns about the vertical.
    Ref<Node> swivel;
    /// It also tilts. No child of the swivel.
    Ref<Node> head;
    /// The first gun, from which the others are copied.
    Ref<TurretGun> duplicatePart;
    /// Between two guns side by side.
    float positionOffset = 0;
    /// Hidden ornaments: the first is shown from level 2 on, the second at level 3.
    std::vector<Ref<Node>> levelTrims;

    /// From its first frame on.
    std::vector<Ref<TurretGun>> turretParts;

    /// It has risen, and neither a pause nor the choice of an upgrade holds it.
    bool CanAct() const;
    /// Its pieces fly apart.
    void Destruct() override;

private:
    void Started() override;
    void Updated() override;

    void UpdateTurretPartsRegardingLevel();
    void TurretAppear();
    void LockToTarget() const;

    bool isActive = false;
};
