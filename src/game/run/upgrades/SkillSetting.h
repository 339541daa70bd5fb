#pragma once

#include <string>

#include "engine/render/sprites/Sprite.h"
#include "game/run/upgrades/UpgradeType.h"

enum class SkillBehaviour { Offensive, Defensive, Gain };

/// One upgrade's row of assets/tables/upgrades.json.
struct SkillSetting {
    static constexpr int unlimited = -1;

    std::string skillName;
    Sprite skillIcon;
    /// The grounds of its icon and of its card's title.
    Sprite tile, titleStrip;
    UpgradeType skillType = UpgradeType::MaxHp;
    SkillBehaviour skillBehaviour = SkillBehaviour::Offensive;
    int maxUpgrade = unlimited;
    /// The first chapter in which the general pool offers it.
    int unlockLevel = 1;

    bool CanRiseFrom(int level) const { return maxUpgrade == unlimited || level < maxUpgrade; }
    /// Used up at once: what it gave is in the hit points, so it has no stars and is not saved.
    bool IsConsumable() const { return skillType == UpgradeType::Heal || skillType == UpgradeType::Armor; }
};
