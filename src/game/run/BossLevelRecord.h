#pragma once

#include <fmt/core.h>

#include "engine/math/DateTime.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Engine.h"
#include "game/menus/BossLevel.h"
#include "game/run/LevelManager.h"

/// What is saved of a boss level between attempts.
///
/// TODO: writing the time of a start.
namespace BossLevelRecord {

/// The share of its hit points that the boss starts the next attempt with.
inline void SetBossHpPercentage(int bossLevel, float share) {
    Service<Prefs>().SetFloat(fmt::format("boss_hp_{}", bossLevel), share);
}

inline float GetBossHpPercentage(int bossLevel) {
    return Service<Prefs>().GetFloat(fmt::format("boss_hp_{}", bossLevel), 1);
}

/// Its chapter is reached, and its cooldown since the last start is over.
inline bool IsBossPlayable(const BossLevel& boss) {
    const std::optional<DateTime> lastStart =
        DateTime::FromStoredText(Service<Prefs>().GetString(fmt::format("boss_start_time_{}", boss.bossLevel), ""));
    const bool isRested = !lastStart || DateTime::UtcNow() - *lastStart >= TimeSpan::FromDays(boss.unlockTime / 24.0);
    return isRested && LevelManager::GetMaxPlayableChapter() >= boss.unlockChapter;
}

}  // namespace BossLevelRecord
