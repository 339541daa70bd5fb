/*
 * Describes a talent as plain data: its kind, strength, price and the currency it costs, with one
 * field list that visits the members in a fixed order.
 */
#pragma once

#include "game/core/economy/CurrencyType.h"
#include "game/core/stats/StatType.h"

/// Saved by value: never reorder.
enum class PlayerTalentType {
    Stat,
    SkillAtStart,
    DropChanceBonus,
    ReRollSkill,
    ResourceGainBonus,
    BigCriticalBonus,
    TalentXpGainBonus,
    EvasionAndMovement,
    AmmoBonus,
    BigAttackSpeedBonus,
    ProjectileBonus,
};

/// A talent on offer, or the saved copy of one that was bought.
struct PlayerTalent {
    PlayerTalentType talentType = PlayerTalentType::Stat;
    // Read for `Stat` talents; the special ones carry `Damage` here as filler.
    StatType statType = StatType::Damage;
    // A share for most kinds, so 0.01 is one percent, but a whole count for `ReRollSkill` and
    // `ProjectileBonus`.
    float value = 0;
    int cost = 0;
    CurrencyType currencyType = CurrencyType::None;
    bool isSpecial = false;

    static void Fields(auto& self, auto&& field) {
        field("talentType", self.talentType);
        field("statType", self.statType);
        field("value", self.value);
        field("cost", self.cost);
        field("currencyType", self.currencyType);
        field("isSpecial", self.isSpecial);
    }
    bool IsSound() const;
};
