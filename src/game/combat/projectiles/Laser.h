#pragma once

#include "engine/scene/Behaviour.h"

class CharActor;

/// Marks a boss's beam, a trigger tagged "Laser". The `CharInteractor` that touches it takes the damage.
class Laser : public Behaviour {
public:
    Ref<CharActor> owner;
    /// A share of the maximum hit points.
    float damagePercentage = 0;
};
