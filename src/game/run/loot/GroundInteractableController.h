#pragma once

#include "engine/scene/Behaviour.h"

class CharActor;

enum class GroundInteractableType { FireField, PoisonField, Chest };

/// A field that harms the other side when stepped into, or a chest for the player. Its node has a trigger and is tagged
/// "GroundInteractable".
class GroundInteractableController : public Behaviour {
public:
    GroundInteractableType type = GroundInteractableType::FireField;
    /// The side of whoever made the field, which may outlast them.
    bool isOwnedByPlayerSide = false;

    void InteractedBy(CharActor& actor);

private:
    void OpenChest();
};
