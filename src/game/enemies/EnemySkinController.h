#pragma once

#include <vector>

#include "engine/scene/Node.h"

class ModelRenderer;

/// Each value but `Indexed`, `Ignored` and `Zombie` is the name of a skin's template.
enum class EnemySkin {
    /// The bandit skins in turn.
    Indexed,
    Ignored,
    Arctic,
    Lee,
    Sas,
    Phoenix,
    Guerilla,
    GuerillaBig,
    ArcticBig,
    LeeBig,
    SasBig,
    PhoenixBig,
    Zombie,
};

/// The parts of an enemy's model that its other components need. On the root of a skin, or of a zombie.
class EnemySkinController : public Behaviour {
public:
    Ref<Node> centerPosition;
    Ref<Node> weaponParent;
    Ref<Node> leftHandWeaponParent;
    std::vector<Ref<ModelRenderer>> renderer;
};
