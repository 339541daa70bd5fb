#pragma once

#include <array>
#include <vector>

#include "game/core/stats/Abilities.h"

/// The stat bonuses and chance-based abilities of one combatant, which owns it. Bonuses are plain sums of fractions
/// (0.3 is +30 %) and are never clamped, so removing what was added restores the former value.
class ActorStats {
public:
    int frontBarrelCount = 1;
    int diagonalBarrelCount = 0;
    /// At most one of each type.
    std::vector<ActorAbility> actorAbilities;
    std::vector<CommonWeaponAbility> commonWeaponAbilities;

    void AddStat(StatType statType, float value) { stats.at(Index(statType)) += value; }
    void RemoveStat(StatType statType, float value) { stats.at(Index(statType)) -= value; }
    float GetStat(StatType statType) const { return stats.at(Index(statType)); }

    /// One that always acts, unless the actor has that type already.
    void AddActorAbility(ActorAbilityType abilityType);
    void RemoveActorAbility(ActorAbilityType abilityType);
    void IncreaseActorAbilityChance(ActorAbilityType abilityType, float extraChance);
    void IncreaseChancedWeaponAbility(BulletEffect bulletEffect, float extraChance);

    /// Rolls the ability's chance. Draws no random number when the answer is certain.
    bool Can(ActorAbilityType abilityType) const;

private:
    static constexpr std::size_t Index(StatType statType) { return static_cast<std::size_t>(statType); }

    std::array<float, static_cast<std::size_t>(StatType::MaxHp) + 1> stats{};
};
