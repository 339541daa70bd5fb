#pragma once

#include "game/base/Turret.h"

/// Fires bullets from each gun, in the gun's own rhythm and only while it points at the target.
class SentryTypeTurret : public Turret {
public:
    using Turret::Turret;

private:
    void Updated() override;

    bool IsOnTarget(const Node& muzzle) const;
    void FireFrom(const Node& muzzle);
};
