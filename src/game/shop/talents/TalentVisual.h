#pragma once

#include <string>

#include "engine/render/sprites/Sprite.h"
#include "game/core/progress/PlayerTalent.h"

/// How one kind of talent is shown. `TalentsTab` holds them.
struct TalentVisual {
    PlayerTalentType talentType = PlayerTalentType::Stat;
    /// Tells the `Stat` talents apart.
    StatType statType = StatType::Damage;
    Sprite talentIcon;
    std::string title;
    /// With "<stat1Here>", and for a talent with two numbers "<stat2Here>".
    std::string desc;

    bool Shows(const PlayerTalent& talent) const {
        return talent.talentType == talentType && (talentType != PlayerTalentType::Stat || talent.statType == statType);
    }

    /// `desc` with the talent's numbers, in green.
    std::string FormatText(const PlayerTalent& talent) const;
};
