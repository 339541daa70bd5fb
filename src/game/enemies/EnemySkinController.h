#pragma once

#include <vector>

#include "engine/math/Enum.h"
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

/// The template of the same skin in the blue of the player's side.
inline std::string HiredSkinName(EnemySkin skin) {
    return "Hired" + EnumName(skin);
}

/// The parts of an enemy's model that its other components need. On the root of a skin, or of a zombie.
class EnemySkinController : public Behaviour {
public:
    Ref<Node> centerPosition;
    Ref<Node> weaponParent;
    Ref<Node> leftHandWeaponParent;
    std::vector<Ref<ModelRenderer>> renderer;
};
