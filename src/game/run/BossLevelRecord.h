#pragma once

#include <optional>

#include "game/menus/BossLevel.h"

/// What is saved of a boss level between attempts.
namespace BossLevelRecord {

/// The share of its hit points that the boss starts the next attempt with.
void SetBossHpPercentage(int bossLevel, float share);
float GetBossHpPercentage(int bossLevel);

/// Begins the cooldown.
void NoteStart(int bossLevel);
/// What is left of it; nothing once it is over, or when no start can be read.
std::optional<int> GetCooldownSeconds(const BossLevel& boss);

/// Its chapter is reached, and its cooldown is over.
bool IsBossPlayable(const BossLevel& boss);

}  // namespace BossLevelRecord
