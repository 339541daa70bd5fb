/*
 * Carries a counted wave from its start to its end and on to the summary. Starting sets the quota,
 * bar and hit point multiplier, and enemies follow a second later. Each death is counted until the
 * quota is met, which ends the wave; the last wave wins the chapter, and an earlier one leads to a
 * level-up and then the summary. `isWaveActive` keeps a wave from being started or ended twice. In
 * an infinite wave the quota, bar and wave label are left alone here.
 */
#include "game/run/waves/WaveController.h"

#include <fmt/format.h>

#include "game/combat/CharActor.h"
#include "game/combat/Player.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/progress/EventManager.h"
#include "game/core/services/AudioManager.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/run/waves/WaveRules.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/TopPanelController.h"

namespace {

constexpr float celebrationSeconds = 2;
constexpr float upgradePollSeconds = 0.2f;
constexpr float secondsAfterUpgrade = 1;

Slider& WaveBar() {
    return *Gui().topPanelController->powerLevelBarSlider;
}

// The first chapter uses the easy rate, and those from the second on the hard one.
float HardnessGrowthRate() {
    const auto& balance = RemoteConfigsLoader::BalanceConfig();
    return RootManager::levelManager->currentChapter < 2 ? balance.EasyHardnessGrowthRate
                                                         : balance.HardHardnessGrowthRate;
}

// A boss or bandit wave replaces the text about elites or zombies, and adds a warning on screen.
void AnnounceWave(WaveKind kind, bool hasElites) {
    std::string_view text = hasElites ? "Elites Incoming!" : "Zombies Incoming!";
    if (kind == WaveKind::Boss) {
        Gui().ShowWarning("BOSS INCOMING!");
        text = "Boss Incoming!";
    } else if (kind == WaveKind::Bandits) {
        Gui().ShowWarning("BANDITS INCOMING!");
        text = "Bandits Incoming!";
    }
    Gameplay().FloatTextOnPlayer(text, waveHeadline);
    Gui().topPanelController->TopNotification("Danger!", text);
}

void Celebrate() {
    Node& player = Gameplay().player->node();
    Gameplay().SpawnVfx("LevelUpVfx", player.Position(), celebrationSeconds, {.parent = &player});
    RootManager::audioManager->PlaySfx("UpgradeUp");
    Gameplay().FloatTextOnPlayer("Wave Cleared!", waveHeadline);
    Gui().topPanelController->TopNotification("Good Job!", "Wave Survived.");
}

}  // namespace

void WaveController::OnCreate() {
    maxWave = RootManager::levelManager->currentMaxWaveCount();
    enemyChapterHpMultiplier = RootManager::levelManager->currentChapterHardness();
    enemyMaxProgressHpMultiplier = HardnessGrowthRate();
    AdjustInfiniteWaveSettings();
}

WavePlace WaveController::Place() const {
    const LevelManager& levels = *RootManager::levelManager;
    return {levels.currentChapter, levels.currentLevel, maxWave};
}

// A negative multiplier in the config switches bosses off; 0 still counts as having them.
bool WaveController::HasBosses() {
    return RemoteConfigsLoader::GameplayConfig().bossHpMultiplier >= 0;
}

// The counters are cleared before the new quota is set. Calls during a running wave or outside the
// game do nothing.
void WaveController::StartWave() {
    if (isWaveActive || !Gameplay().IsInGame()) return;
    isWaveActive = true;
    spawnCount = killCount = 0;
    AdjustNextEnemyCount();
    AdjustCurrentWaveUI();
    AdjustEnemyProgressHpMultiplier();

    const WaveKind kind = Place().Kind(HasBosses());
    isParagonWave = Place().HasElites();
    // Flips once per elite wave, so that successive ones alternate.
    if (isParagonWave) isLastParagonSpawnAlternated = !isLastParagonSpawnAlternated;

    CallAfter(*this, [this, kind] { ReleaseEnemies(kind); }, secondsBeforeEnemies);
    Gameplay().OnWaveStart();
    AnnounceWave(kind, isParagonWave);
}

void WaveController::ReleaseEnemies(WaveKind kind) {
    // The wave may have been ended during the second before its enemies.
    if (!isWaveActive) return;
    if (kind == WaveKind::Boss) SpawnInGameBoss(Place().BossName());
    if (kind == WaveKind::Bandits) forcedBanditCount = banditsInWave;
    KeepSpawning();
}

// Raises both counts by one, so the extra enemy has to be killed but takes no place from the
// ordinary ones. With 10 of 40 spawned it becomes 11 of 41, and 30 are still to come.
void WaveController::ExtendWave() {
    if (GameplayManager::isInfiniteWaveActive()) return;
    ++spawnCount;
    ++reqSpawnCount;
    WaveBar().SetMax(static_cast<float>(reqSpawnCount));
}

void WaveController::EnemyDead() {
    // Deaths beyond the quota are ignored, so the count meets it only once.
    if (GameplayManager::isInfiniteWaveActive() || killCount >= reqSpawnCount) return;
    ++killCount;
    WaveBar().SetValue(static_cast<float>(killCount));
    if (killCount == reqSpawnCount) EndWave();
}

void WaveController::EndWave() {
    if (!isWaveActive || !Gameplay().IsInGame()) return;
    isWaveActive = false;
    // Stops the spawning before the celebration, so that no enemy joins a cleared wave.
    EndSpawning();
    Celebrate();
    if (RootManager::levelManager->currentLevel == maxWave) {
        RootManager::eventManager->ChapterCompleted();
        Gameplay().Win();
    } else {
        Gameplay().LevelUp(true);
        // The summary's routine starts only after the celebration has had its 2 seconds.
        CallAfter(*this, [this] { Start(StartEndWaveFlow()); }, celebrationSeconds);
    }
}

// Waits for the skill choices, then for a living player and a running game, and only then opens
// the summary. The polling uses real seconds because an open choice pauses the game.
Routine WaveController::StartEndWaveFlow() {
    // Also through the gap before a further owed pick opens the choice again: the wave's summary comes after the last,
    // or the choice would pause the game under it and hold its panel back for good.
    while (Gameplay().IsUpgradeChoiceAhead()) co_await RealSeconds(upgradePollSeconds);
    co_await Seconds(secondsAfterUpgrade);
    // The run is saved next, and a dead player's would bring him back without hit points. The summary's panel needs
    // running time, and waits out a pause.
    while (Gameplay().gameState == GameState::DeadStage || GameplayManager::isGamePaused()) co_await NextFrame();
    // The bar empties as the summary opens; the label names the next wave once the summary has moved on to it.
    WaveBar().SetValue(0);
    // The label is set after this wait, because it reads the wave number afresh.
    co_await Gameplay().OnWaveEnd();
    AdjustCurrentWaveUI();
}

// The counts are filled before anything dies, so `EnemyDead` ignores the deaths that follow and
// the wave ends once.
void WaveController::ForceEndWave() {
    spawnCount = killCount = reqSpawnCount;
    WaveBar().SetValue(WaveBar().Max());
    EndWave();

    std::vector<Ref<CharActor>>& enemies = Gameplay().enemies;
    // Walks over a copy, because a death may change the list itself.
    for (const Ref<CharActor>& actor : std::vector(enemies)) {
        if (actor && !actor->isDead()) actor->enemy->Die(false, false, true);
    }
    std::erase_if(enemies, [](const Ref<CharActor>& actor) { return !actor || actor->isDead(); });
}

// Chapter and level count from 1, so the first of each adds nothing. With a base of 20, a wave
// multiplier of 0.25 and a chapter multiplier of 0.5, wave 3 of chapter 2 gives 1.5 * 1.5 * 20 =
// 45. A cap of 40 cuts that to 40, and a pace of 0.5 then leaves 20. The pace comes after the cap,
// so one above 1 can exceed it.
int WaveController::CalculateEnemyCount(int chapter, int level) {
    const auto& balance = RemoteConfigsLoader::BalanceConfig();
    const float waveFactor = 1 + balance.ExtraWaveMultiplier * static_cast<float>(level - 1);
    const float chapterFactor = 1 + balance.ExtraChapterMultiplier * static_cast<float>(chapter - 1);
    const int uncapped = ToInt(waveFactor * (chapterFactor * static_cast<float>(balance.BaseEnemyCount)));
    const int count = std::min(balance.MaxSpawnEnemyCount, uncapped);
    return ToInt(RemoteConfigsLoader::GamePaceConfig().enemyCountMultiplier * static_cast<float>(count));
}

// Sums the planned quotas; what `ExtendWave` adds during play is not in it.
int WaveController::GetTotalEnemyCount() {
    const LevelManager& levels = *RootManager::levelManager;
    int total = 0;
    for (int wave = 1; wave <= levels.currentMaxWaveCount(); ++wave)
        total += CalculateEnemyCount(levels.currentChapter, wave);
    return total;
}

void WaveController::AdjustNextEnemyCount() {
    if (GameplayManager::isInfiniteWaveActive()) return;
    reqSpawnCount = CalculateEnemyCount(Place().chapter, Place().wave);
    WaveBar().SetValue(0);
    // The bar's range is the quota, so its value can be the plain number of kills.
    WaveBar().SetMax(static_cast<float>(reqSpawnCount));
}

void WaveController::AdjustCurrentWaveUI() const {
    if (GameplayManager::isInfiniteWaveActive()) return;
    Gui().topPanelController->powerLevel->SetText(fmt::format("WAVE {}/{}", Place().wave, maxWave));
}

// Progress is the wave's share of the chapter, divided as floats because whole numbers would give
// 0 before the last wave. The easing makes early waves rise slowly. With a growth rate of 2, the
// last wave has progress 1 and ends at 2 * 1 + 1 = 3.
void WaveController::AdjustEnemyProgressHpMultiplier() {
    const LevelManager& levels = *RootManager::levelManager;
    const float progress = static_cast<float>(levels.currentLevel) / static_cast<float>(levels.currentMaxWaveCount());
    enemyProgressHpMultiplier = HardnessGrowthRate() * TolmoExtensions::EaseInSine(progress) + 1;
}
