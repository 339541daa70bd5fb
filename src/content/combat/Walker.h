#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Node.h"

class CharActor;
class RingRenderer;

// The parts that the templates of all combatants share. Each builds on the one before.

/// How much of their own colours the player's side keeps under the light of a night or an evening, so that its blue
/// reads at a glance on every island. The rest of the scene takes all of that light's mood.
inline constexpr float ownSideColorsKept = 0.75f;

struct CombatantShape {
    /// Empty for a figure that gets its model and its center from a skin.
    std::string_view model;
    Layer layer = Layer::Enemy;
    float radius = 0.4f;
    /// Of the collider, which must be tall enough to meet level shots at the height of a muzzle.
    float height = 2.8f;
    float centerHeight = 1.5f;
};

/// Something that can be shot: `CharActor`, `CharInteractor`, a body and an upright capsule on the root, and the
/// children "Model" (rig and renderer) and "Center".
CharActor& AddCombatant(Node& root, const CombatantShape& shape);

/// Adds `CharMovement`. What animates the model is left to the caller.
CharActor& AddWalker(Node& root, const CombatantShape& shape);

/// Adds what a variant of "Soldier" needs to hold weapons: an `Animator` on "Model", `CharAnimator` and
/// `CharEquipment`.
CharActor& AddArmedWalker(Node& root, const CombatantShape& shape);

/// The last step of `AddArmedWalker` alone, for a figure that is only looked at. `model` has the rig.
void AddHands(Node& root, Node& model);

/// A marking on a new child.
RingRenderer& AddGroundRing(Node& parent, std::string name, float radius, float thickness, Color color);

/// The ring on the ground that tells a character's side; it becomes the movement's `underCircle`.
Node& AddUnderCircle(Node& root, Color color, float radius = 1.1f);
