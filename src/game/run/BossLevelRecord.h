#pragma once

#include <fmt/core.h>

#include "engine/prefs/Prefs.h"
#include "engine/scene/Engine.h"

/// What is saved of a boss level between attempts.
///
/// TODO: the unlock and the cooldown.
namespace BossLevelRecord {

/// The share of its hit points that the boss starts the next attempt with.
inline void SetBossHpPercentage(int bossLevel, float share) {
    Service<Prefs>().SetFloat(fmt::format("boss_hp_{}", bossLevel), share);
}

inline float GetBossHpPercentage(int bossLevel) {
    return Service<Prefs>().GetFloat(fmt::format("boss_hp_{}", bossLevel), 1);
}

}  // namespace BossLevelRecord
