#pragma once

#include <limits>

#include "game/core/economy/UltimateData.h"

class CharActor;

/// The values of one cast, as they were when it began. Its delayed steps keep copies.
struct UltimateCast {
    Ref<CharActor> caster;
    const UltimateAbility& ability;
    int rank = 0;
    float damage = 0;

    /// How many hammers fall on the outer circle, and on the inner one that the higher ranks add.
    struct HammerRings {
        int outer = 0, inner = 0;
    };

    /// Of zones, hammers or captures: the rank's effect, truncated toward zero. An effect beyond the ints, an infinite
    /// one among them, counts as the least int, and so as none.
    int Count() const {
        constexpr float beyondInts = 2147483648.0f;
        const float effect = ability.RankEffectAt(rank);
        return effect < beyondInts ? ToInt(effect) : std::numeric_limits<int>::min();
    }
    /// `times` the count, held within the ints.
    int Count(int times) const { return ToInt(static_cast<double>(Count()) * times); }

    HammerRings Hammers() const {
        constexpr int mostOuter = 6, leastInner = 2, innerRank = 3;
        const int count = Count();
        if (rank < innerRank) return {std::min(mostOuter, count), 0};
        return {std::min(mostOuter, count), std::max(leastInner, std::max(count, mostOuter) - mostOuter)};
    }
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
