/*
 * Plays each chapter's island with a strengthened player and expects the run to end in a win, once
 * from near the last wave and, in long runs, from the start. The player and his progress are saved
 * as preferences before a launch, so each test calls PutVeteran first. SkipToWave then needs a
 * running game, because it reads the island's zones from it before starting again. Another test
 * measures how far the props stand from obstacles.
 */
#include "engine/nav/NavGrid.h"
#include "game/base/ExpandController.h"
#include "game/base/InteractZoneController.h"
#include "game/base/turrets/TurretSpawner.h"
#include "game/islands/RunWatch.h"
#include "support/RunTest.h"

namespace {

constexpr int firecrackerUid = 151;
constexpr float bonusHp = 1000;

/// The parameter is the chapter.
class IslandPlay : public RunTest, public testing::WithParamInterface<int> {
protected:
    /// He is hard to hurt, but kills slowly enough for the horde to reach his walls.
    void PutVeteran() {
        // Chapters count from 1 and this list from 0, so chapter 1 reads entry 0.
        const float hardness = Quarro::Configs::BalanceConfig().ChapterStrMultiplier[GetParam() - 1];
        PlayerData player;
        player.chapterStatuses.resize(GetParam());
        player.items.push_back(std::make_shared<ShopItem>(ShopItem{.uuid = "rifle", .uid = firecrackerUid}));
        player.equippedItems = {player.items.back()};
        // Damage grows with the chapter's multiplier, so a multiplier of 3 gives 6, while the
        // added health is the same in every chapter.
        player.unlockedTalents = {{.statType = StatType::Damage, .value = 2 * hardness},
                                  {.statType = StatType::MaxHp, .value = bonusHp}};
        Put(PlayerPreferences::IS_FIRST_GAME, 1);
        Put(PlayerPreferences::PLAYER_PROGRESS, ToJson(player));
        PutProgress({.chapter = GetParam()});
    }

    /// With all ground bought, every turret built and every hire made.
    void SkipToWave(int wave) {
        using enum UpgradeType;
        ChapterProgress progress{
            .chapter = GetParam(),
            .level = wave,
            .playerLevel = wave,
            .hp = ChapterProgress::fullHp,
            .upgrades = NewSharedList<UpgradeType>({Dmg, FireRate, ExtraBarrel, DiagonalBullets, Penetration})};
        // The ids come from the live scene, so they must be gathered before Quit.
        for (const auto& zone : Gameplay().expandZones) progress.expandZones->push_back(zone->uid);
        for (const auto& spot : Gameplay().turretSpawners) progress.turretZones->push_back({spot->uid, 1});
        for (const auto& zone : Gameplay().interactZones) {
            if (zone->IsSoldOnce()) progress.hireZones->push_back(zone->uid);
        }
        game.Quit();
        PutProgress(progress);
        Launch();
    }

    void ExpectToWin() {
        // A returned value fails the test and leaves this helper before the state is checked.
        ASSERT_EQ(RunWatch(game).PlayToWin(), std::nullopt);
        EXPECT_EQ(Gameplay().gameState, GameState::WinStage);
    }
};

}  // namespace

TEST_P(IslandPlay, TheLastTwoWavesEndInAWin) {
    PutVeteran();
    LaunchIntoRun();
    // With 20 waves this saves level 19.
    SkipToWave(Levels().currentMaxWaveCount() - 1);
    ExpectToWin();
}

// Paths ignore crates and barrels, so a walker would be caught in the nook between one and an obstacle.
TEST_P(IslandPlay, CratesAndBarrelsStandFree) {
    constexpr float berth = 1.8f;
    PutVeteran();
    Launch();
    RunSeconds(1);
    for (const Ref<CharActor>& prop : Gameplay().enemies) {
        const Vec2 place = ToGround(prop->node().Position());
        EXPECT_FALSE(Gameplay().grid->Map().IsNearObstacle(place, berth)) << place.x << ", " << place.y;
    }
}

TEST_P(IslandPlay, AllWavesEndInAWin) {
    if (!IsLongRun()) GTEST_SKIP() << "an hour of play";
    PutVeteran();
    Launch();
    ExpectToWin();
}

// Range leaves out its end, so the 1 added keeps the last chapter in.
INSTANTIATE_TEST_SUITE_P(Chapter, IslandPlay, testing::Range(1, LevelManager::numChapters + 1),
                         testing::PrintToStringParamName());
