/*
 * Holds the saved state of the ultimate abilities, one entry with rank and level for each, and
 * lists the fields of each record for saving and loading.
 */
#pragma once

#include <vector>

#include "game/core/progress/PlayerUltiType.h"

struct UltimateSkill {
    PlayerUltiType ultimateType = PlayerUltiType::None;
    int currentRank = 0;
    int currentLevel = 1;

    static void Fields(auto& self, auto&& field) {
        field("ultimateType", self.ultimateType);
        field("currentRank", self.currentRank);
        field("currentLevel", self.currentLevel);
    }
    bool IsSound() const;
};

/// The record of the ultimate abilities that the player owns, held by `PlayerPreferences`.
struct UltimateSkillsData {
    static constexpr PlayerUltiType starter = PlayerUltiType::RocketBarrage;

    // A new record owns the starter at rank 0 and level 1, so the default choice of
    // `GetEquippedUltimateSkill` finds an entry.
    std::vector<UltimateSkill> ultimateSkills{{.ultimateType = starter}};

    static void Fields(auto& self, auto&& field) { field("ultimateSkills", self.ultimateSkills); }
};
