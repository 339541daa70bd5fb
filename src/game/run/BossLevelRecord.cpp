#include "game/run/BossLevelRecord.h"

#include <fmt/core.h>

#include "engine/math/DateTime.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Engine.h"
#include "game/run/LevelManager.h"

namespace BossLevelRecord {
namespace {

constexpr double secondsPerHour = 3600;

std::string HpKey(int bossLevel) {
    return fmt::format("boss_hp_{}", bossLevel);
}

std::string StartKey(int bossLevel) {
    return fmt::format("boss_start_time_{}", bossLevel);
}

}  // namespace

void SetBossHpPercentage(int bossLevel, float share) {
    Service<Prefs>().SetFloat(HpKey(bossLevel), share);
}

float GetBossHpPercentage(int bossLevel) {
    const float share = Service<Prefs>().GetFloat(HpKey(bossLevel), 1);
    return share >= 0 && share <= 1 ? share : 1;
}

void NoteStart(int bossLevel) {
    Service<Prefs>().SetDate(StartKey(bossLevel), DateTime::UtcNow());
}

std::optional<int> GetCooldownSeconds(const BossLevel& boss) {
    const auto lastStart = Service<Prefs>().GetDate(StartKey(boss.bossLevel));
    if (!lastStart) return std::nullopt;
    // A start ahead of the clock (the device's date was put back) counts from now, or the wait would outlast the
    // cooldown by as much as the date went back.
    const DateTime now = DateTime::UtcNow();
    if (*lastStart > now) NoteStart(boss.bossLevel);
    const double left = boss.unlockTime * secondsPerHour - (now - std::min(*lastStart, now)).TotalSeconds();
    if (left <= 0) return std::nullopt;
    return static_cast<int>(std::min<double>(left, std::numeric_limits<int>::max()));
}

bool IsBossPlayable(const BossLevel& boss) {
    return !GetCooldownSeconds(boss) && LevelManager::GetMaxPlayableChapter() >= boss.unlockChapter;
}

}  // namespace BossLevelRecord
