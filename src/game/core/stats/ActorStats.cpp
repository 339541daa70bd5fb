/*
 * Keeps a combatant's chance-based abilities in small lists that are searched linearly. Repeated
 * gains add to an existing entry instead of making a second one, which keeps each actor ability
 * type unique.
 */
#include "game/core/stats/ActorStats.h"

#include <algorithm>

#include "engine/scene/Engine.h"

namespace {

auto Find(auto& abilities, ActorAbilityType abilityType) {
    return std::ranges::find(abilities, abilityType, &ActorAbility::abilityType);
}

}  // namespace

void ActorStats::AddActorAbility(ActorAbilityType abilityType) {
    if (Find(actorAbilities, abilityType) == actorAbilities.end()) actorAbilities.push_back({abilityType, 1});
}

void ActorStats::RemoveActorAbility(ActorAbilityType abilityType) {
    // The whole entry goes, with whatever chance had been added up in it.
    const auto ability = Find(actorAbilities, abilityType);
    if (ability != actorAbilities.end()) actorAbilities.erase(ability);
}

void ActorStats::IncreaseActorAbilityChance(ActorAbilityType abilityType, float extraChance) {
    const auto ability = Find(actorAbilities, abilityType);
    if (ability == actorAbilities.end()) {
        actorAbilities.push_back({abilityType, extraChance});
    } else {
        ability->value += extraChance;
    }
}

void ActorStats::IncreaseChancedWeaponAbility(BulletEffect bulletEffect, float extraChance) {
    constexpr auto byChance = WeaponAbilityTriggerType::Probability;
    for (CommonWeaponAbility& ability : commonWeaponAbilities) {
        // Both fields must match, so an entry with the same effect but another trigger keeps its
        // value. Gains of 0.1 and 0.15 for Fire leave one entry of 0.25.
        if (ability.bulletEffect == bulletEffect && ability.abilityTriggerType == byChance) {
            ability.value += extraChance;
            return;
        }
    }
    commonWeaponAbilities.push_back({bulletEffect, byChance, extraChance});
}

bool ActorStats::Can(ActorAbilityType abilityType) const {
    const auto ability = Find(actorAbilities, abilityType);
    if (ability == actorAbilities.end()) return false;
    // Chances may add up past 1, as 0.6 and 0.6 do; such an ability acts without a roll.
    return ability->value >= 1 || Rng().Chance(ability->value);
}
