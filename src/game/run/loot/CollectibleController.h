#pragma once

#include "engine/scene/Behaviour.h"

class CharActor;

/// Something on the ground that the player walks over, and that comes back after each wave. Its node is tagged
/// "GroundCollectible", and its first child is the visible part.
class CollectibleController : public Behaviour {
public:
    enum class Type { ChapterResource, Heal };

    Type type = Type::ChapterResource;
    /// The share of the maximum hit points that it heals.
    float maxHpMultiplier = 0.25f;
    bool isUsed = false;

    /// Healing is left lying for an actor who needs none.
    void PickedUpBy(CharActor& actor);
    void Refresh() { SetUsed(false); }

private:
    void GiveResource(CharActor& actor) const;
    void SetUsed(bool used);
};
