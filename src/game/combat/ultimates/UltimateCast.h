#pragma once

#include "game/core/economy/UltimateData.h"

class CharActor;

/// The values of one cast, as they were when it began. Its delayed steps keep copies.
struct UltimateCast {
    Ref<CharActor> caster;
    const UltimateAbility& ability;
    int rank = 0;
    float damage = 0;

    /// Of zones or hammers.
    int Count() const { return ToInt(ability.RankEffectAt(rank)); }
};

/// The abilities that put something with a trigger into the world, at the caster or around him.
namespace UltimateFields {

void PlasmaBarrier(const UltimateCast& cast);
void StormBeacon(const UltimateCast& cast);
void HealingSeal(const UltimateCast& cast);
void TimeBarrier(const UltimateCast& cast);
void UfoCall(const UltimateCast& cast);
void PulseGrenade(const UltimateCast& cast);
void HammerStrike(const UltimateCast& cast);

/// Shrinks it, then destroys it.
void Dismiss(Ref<Node> node);

}  // namespace UltimateFields
