#pragma once

#include <string>
#include <vector>

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Template.h"
#include "game/core/progress/PlayerUltiType.h"

enum class UltimateAbilityUpgradableEffectType {
    DamageUp,
    ProjectileUp,
    RadiusUp,
    EffectDurationUp,
    CooldownDown,
    HealUp
};

/// What one ultimate ability is, whoever owns it: a row of assets/tables/ultimates.json.
struct UltimateAbility {
    /// The portions in which each zone of a barrage deals its damage.
    static constexpr int barrageHits = 25;

    std::string abilityName;
    std::string abilityDesc;
    Sprite abilityIcon;
    PlayerUltiType abilityType = PlayerUltiType::None;
    /// Its preview, which fills a rectangle and begins anew whenever it is switched on.
    Template effectVfx;
    float uiVfxRepeatInterval = 0;
    int unlockChapterNo = 0;
    UltimateAbilityUpgradableEffectType levelEffectType{};
    UltimateAbilityUpgradableEffectType rankEffectType{};
    float levelEffectValue = 0;
    float rankEffectValue = 0;
    bool isDotDmg = false;

    /// A count, a share of hit points or seconds, as `rankEffectType` says.
    float RankEffectAt(int rank) const { return rankEffectValue * static_cast<float>(rank + 1); }
    float BerserkerSecondsAt(int rank) const { return RankEffectAt(rank) + 3; }
    /// By what share a kill charges more, for an ability whose levels do that.
    float ChargeBonusAt(int level) const { return levelEffectValue * (static_cast<float>(level) / 100) * 0.6f; }
};

/// All ultimate abilities, in the order of their screen. Held by `ContentManager`.
struct UltimateData {
    std::vector<UltimateAbility> availableUltimateAbilities;
};
