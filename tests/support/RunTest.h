#pragma once

#include <algorithm>
#include <array>

#include "engine/prefs/Record.h"
#include "engine/ui/controls/Button.h"
#include "game/combat/PlayerParts.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/run/waves/WaveController.h"
#include "game/ui/GUIManager.h"
#include "support/GameTest.h"

/// What a long run has gained by its last wave: one a wave and a bonus pick now and then. Some are gained more than
/// once, the bullets' upgrades in both halves of the run.
inline constexpr auto longRunUpgrades = [] {
    using enum UpgradeType;
    constexpr std::array opening{Dmg, FireRate, MaxHp, Dmg, FireRate, CriticalChance, EnemySlowdown};
    constexpr std::array bullets{Penetration, FireBullet, FrostBullet, ShorterReload,
                                 ExtraBarrel, Headshot,   Bloodthirst, Ricochet};
    constexpr std::array middle{Dmg,       FireRate, MaxHp,        DiagonalBullets, HomingArrow,
                                Knockback, Income,   ThrowGrenade, Evasion,         CriticalChance,
                                Dmg,       MaxHp,    FireRate,     Knockback,       Income};
    constexpr std::array closing{ThrowGrenade, Evasion, Dmg, Dmg};
    std::array<UpgradeType, opening.size() + 2 * bullets.size() + middle.size() + closing.size()> all{};
    auto next = std::ranges::copy(opening, all.begin()).out;
    next = std::ranges::copy(bullets, next).out;
    next = std::ranges::copy(middle, next).out;
    next = std::ranges::copy(bullets, next).out;
    std::ranges::copy(closing, next);
    return all;
}();

/// The real game in a run, with short ways to set a scene.
class RunTest : public GameTest {
protected:
    /// Returns in the chapter, before its wave, with the path grid scanned. The player stands at the origin, and
    /// the level's crates and barrels are gone.
    void LaunchIntoRun() {
        Launch();
        ASSERT_TRUE(game.RunUntil(1, [] { return bool(Gameplay().player); }));
        RunFrames(5);
        for (const Ref<CharActor>& prop : std::exchange(Gameplay().enemies, {})) Destroy(prop->node());
        if (!Gameplay().IsInGame()) RootManager::uiManager->OnChapterStartButtonClick(true, true);
        RunSeconds(1);
        ASSERT_TRUE(Gameplay().IsInGame());
    }

    /// Ends the wave in play, and takes the first upgrade that its end offers once the choice has shown for a second.
    void EndTheWaveAndTakeAnUpgrade() {
        Waves().ForceEndWave();
        ASSERT_TRUE(game.RunUntil(5, [] { return Gameplay().upgradeUi->isActive; }));
        RunSeconds(1);
        Gameplay().upgradeUi->upgradeCarrier->FindInChildren<Button>()->Click();
    }

    void RestartIntoRun() {
        game.Quit();
        LaunchIntoRun();
    }

    /// Before the launch, after quitting what runs: a save whose player has reached the chapter and played before, on
    /// a screen of that size.
    void PutPlayerWhoHasReached(int chapter, Vec2 screen) {
        game.Quit();
        game.settings.screenSize = screen;
        PlayerData player;
        player.chapterStatuses.resize(chapter);
        Put(PlayerPreferences::IS_FIRST_GAME, 1);
        Put(PlayerPreferences::PLAYER_PROGRESS, ToJson(player));
    }

    /// The menu of a player who has reached the chapter, the ultimates on, once its shot of the base has settled.
    void LaunchIntoMenuOf(int chapter, Vec2 screen) {
        PutPlayerWhoHasReached(chapter, screen);
        Configure(R"({"UltiConfig": {"enabled": true}})");
        PutProgress({.chapter = chapter});
        Launch();
        ASSERT_TRUE(game.RunUntil(1, [] { return bool(Gameplay().player); }));
        RunSeconds(3);
    }

    /// Before the launch: `PutProgress({.level = 5})`.
    void PutProgress(const ChapterProgress& progress) { Put(PlayerPreferences::CHAPTER_PROGRESS, ToJson(progress)); }

    static Player& Hero() { return *Gameplay().player; }
    static HPBarController& HeroBar() { return *Hero().actor->hpBarController; }
    static WaveController& Waves() { return *Gameplay().waveController; }
    static LevelManager& Levels() { return *RootManager::levelManager; }
    static const ChapterProgress& SavedProgress() { return PlayerPreferences::Instance().chapterProgress; }

    /// A zombie, elite, bandit or boss. Its role can still be written; it starts in the next frame.
    static Enemy& SpawnEnemy(std::string_view name, Vec3 position) {
        GameplayManager& run = Gameplay();
        const bool isZombie = run.enemyPrefabs.Has(name);
        auto& enemy =
            Instantiate<Enemy>((isZombie ? run.enemyPrefabs : run.prefabs)[name], {run.world.Get(), position});
        if (isZombie) enemy.DoZombieSkinAdjustments();
        return enemy;
    }
};
