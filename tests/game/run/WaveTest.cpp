/*
 * Plays waves in a headless game and checks how they fill, end and lead on to the next. A test
 * first sets its configuration, then starts a wave from saved progress and runs frames until a
 * spawn count or a popup is reached. The hero is disarmed, so enemies fall only when a test kills
 * them or forces the end. The later tests follow the path after a wave: the upgrade choice, the
 * offer of double resources, then the next level, with pauses and defeat cutting in.
 */
#include "drive/Aiming.h"
#include "drive/Fingers.h"
#include "engine/anim/Rig.h"
#include "engine/mesh/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/controls/Button.h"
#include "game/core/save/PlayerData.h"
#include "game/enemies/MeleeEnemy.h"
#include "game/ui/hud/TopPanelController.h"
#include "game/ui/popups/DoubleResourcesPopUpController.h"
#include "game/ui/widgets/AdvancedUIFloatingTextController.h"
#include "platform/LaunchError.h"
#include "support/RunTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class WaveTest : public RunTest {
protected:
    Fingers fingers{game};

    /// With a player who neither shoots nor dies.
    void StartWave(int wave) {
        // Progress has to be in place before the launch that reads it, and the hero can be changed
        // only after it.
        PutProgress({.level = wave});
        LaunchIntoRun();
        Hero().attacker->SetEnabled(false);
        HeroBar().SetMaxHp(1e9f);
        Waves().StartWave();
    }

    /// Where a player's finger would land on it, which fails when something lies over it.
    void TapButton(std::string_view name) {
        const std::optional<Vec2> point = TapPointOfButton(name);
        // A failed assertion leaves only this method. The test that called it goes on, already
        // marked as failed.
        ASSERT_TRUE(point) << name << " cannot be tapped";
        fingers.Tap(*point);
    }

    void RunUntilSpawned(int count) {
        // More may have spawned than asked for, since enemies can come in groups.
        ASSERT_TRUE(game.RunUntil(60, [=] { return Waves().spawnCount >= count; }));
        RunFrames(2);
    }

    static std::vector<std::string> Living() {
        std::vector<std::string> names;
        // Crates and barrels are in this list too, so a level that places them shows them here.
        for (const auto& actor : Gameplay().enemies) names.push_back(actor->node().name);
        return names;
    }

    static void Kill(int count) {
        // The first place is used each time because the dead leave the list at once. Asking for
        // more than are there throws.
        for (int i = 0; i < count; ++i) Gameplay().enemies.at(0)->enemy->Die(false);
    }

    static const TopPanelController& Panel() { return *Gui().topPanelController; }
};

}  // namespace

TEST_F(WaveTest, TheFirstWaveSendsOneASecondFromTheEdgesAndEndsWithItsLastKill) {
    StartWave(1);
    EXPECT_EQ(Panel().powerLevel->Text(), "WAVE 1/10");
    // The first enemy comes after a full second, so there must be none yet.
    RunSeconds(0.9);
    EXPECT_EQ(Waves().spawnCount, 0);
    for (int count = 1; count <= 20; ++count) {
        RunUntilSpawned(count);
        const Vec3 at = Gameplay().enemies.back()->node().Position();
        EXPECT_TRUE(std::abs(at.x) > 19 || at.z > 34) << at.x << ", " << at.z;
    }
    // The quota of wave 1 is 20, so more time must not bring a twenty-first.
    RunSeconds(3);
    ASSERT_EQ(Living(), std::vector<std::string>(20, "ZombieEnemy1"));

    Kill(19);
    // A start while a wave is active must change nothing: the bar still shows the 19 kills.
    Waves().StartWave();
    EXPECT_TRUE(Waves().isWaveActive);
    EXPECT_EQ(Panel().powerLevelBarSlider->Value(), 19);
    Kill(1);
    EXPECT_FALSE(Waves().isWaveActive);
    EXPECT_EQ(Gameplay().playerLevel, 2);
}

TEST_F(WaveTest, SpawningWaitsWhileTheIslandIsFull) {
    Configure(R"({"BalanceConfig": {"MaxEnemyCountAtOnce": 6}})");
    StartWave(3);
    // At one spawn a second, ten seconds would bring more than six if the cap did not hold.
    RunSeconds(10);
    EXPECT_EQ(Living(), std::vector<std::string>(6, "Spider1"));
    EXPECT_TRUE(Gameplay().enemies[0]->enemy->isParagon);
    Kill(1);
    // One kill frees one place, so just one more comes, even with time for others.
    RunSeconds(3);
    EXPECT_EQ(Waves().spawnCount, 7);
}

TEST_F(WaveTest, ALevelsCratesAndBarrelsTakeRoomUnderTheCapSoOneTheyWouldFillIsRefused) {
    // The second island places five, more than any other.
    Configure(R"({"BalanceConfig": {"MaxEnemyCountAtOnce": 5}})");
    // A cap of 5 would leave no room for enemies on that island, so the launch itself fails and
    // names the setting.
    EXPECT_THAT([&] { Launch(); }, ThrowsMessage<LaunchError>(HasSubstr("MaxEnemyCountAtOnce: must be above 5")));

    Configure(R"({"BalanceConfig": {"MaxEnemyCountAtOnce": 6}})");
    Launch();
    ASSERT_TRUE(game.RunUntil(5, [] { return Gameplay().IsInGame(); }));
    EXPECT_EQ(Living(),
              (std::vector<std::string>{"LootCrate", "ExplosiveBarrel", "ExplosiveBarrel", "ExplosiveBarrel"}));
    Hero().attacker->SetEnabled(false);
    HeroBar().SetMaxHp(1e9f);
    Waves().StartWave();
    RunSeconds(10);
    // The crate and three barrels take four of the six places, which leaves two.
    EXPECT_EQ(Waves().spawnCount, 2);
}

TEST_F(WaveTest, SixBanditsLeadTheFifthWave) {
    StartWave(5);
    // Nine takes in the six bandits and the first group of zombies after them, which is three
    // strong in this wave.
    RunUntilSpawned(9);
    EXPECT_THAT(Living(), ElementsAre("MeleeEnemy", "MeleeEnemy", "RangedEnemy", "RangedEnemy", "RangedEnemy",
                                      "RangedEnemy", "ZombieEnemy7", "ZombieEnemy7", "ZombieEnemy7"));
    EXPECT_NE(Gameplay().enemies[0]->node().Get<MeleeEnemy>().startingWeapon, WeaponType::ZombieHand);
    EXPECT_NEAR(Waves().enemyProgressHpMultiplier, 2.4645f, 0.001f);
}

TEST_F(WaveTest, TheTwentiethOfTheNinthWaveIsASuperElite) {
    StartWave(9);
    RunUntilSpawned(24);
    // Nothing has died, so places in the list match the order of spawning, and index 19 is the
    // twentieth.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(Gameplay().enemies[i]->enemy->isSuperParagon, i == 19) << i;
    EXPECT_NE(Gameplay().enemies[19]->enemy->attackType, ZombieAttackType::None);
}

TEST_F(WaveTest, TheBossAndItsMinionsRaiseTheQuotaAndClearingItWins) {
    StartWave(10);
    RunUntilSpawned(1);
    EXPECT_EQ(Living().at(0), "Behemoth");
    Waves().SpawnAdditionalEnemy({5, 0, 20});
    // The wave's own quota is 74; the boss and the additional enemy add one each.
    EXPECT_EQ(Waves().reqSpawnCount, 76);
    EXPECT_EQ(Panel().powerLevelBarSlider->Max(), 76);

    RunFrames(2);
    // Wave 10 is the last of its chapter, so ending it also ends the run.
    Waves().ForceEndWave();
    EXPECT_TRUE(Gameplay().enemies.empty());
    EXPECT_FALSE(Gameplay().IsInGame());
    EXPECT_EQ(Gameplay().playerLevel, 1);
}

TEST_F(WaveTest, WithoutBossesBanditsLeadTheLastWave) {
    // A negative multiplier takes bosses out, and the quota stays at 74 with no boss to add to it.
    Configure(R"({"GameplayConfig": {"bossHpMultiplier": -1}})");
    StartWave(10);
    RunUntilSpawned(1);
    EXPECT_EQ(Living().at(0), "MeleeEnemy");
    EXPECT_EQ(Waves().reqSpawnCount, 74);
}

TEST_F(WaveTest, AZombieWearsWhatItsIslandDressesItInAndElseItsOwnModel) {
    const auto worn = [] {
        // The enemy's name is the same in both chapters; only the model on its rig tells how it is
        // dressed.
        const Enemy& zombie = SpawnEnemy("ZombieEnemy4", {0, 0, 20});
        return zombie.actor->renderer.front()->node().Get<Rig>().GetModel()->name;
    };
    // The Arctic's first zombie comes back to the desert of the eighth island, dressed for it.
    PlayerData player;
    player.chapterStatuses.resize(8);
    Put(PlayerPreferences::PLAYER_PROGRESS, ToJson(player));
    PutProgress({.chapter = 8});
    LaunchIntoRun();
    EXPECT_EQ(worn(), "OasisSwimmer");

    // The first game is closed before the new progress is put, so the second launch starts from
    // chapter 2.
    game.Quit();
    PutProgress({.chapter = 2});
    LaunchIntoRun();
    EXPECT_EQ(worn(), "ZombieEnemy4");
}

TEST_F(WaveTest, TheNextWaveWaitsForTheUpgradeChoice) {
    // With the chance at zero, no bonus can come between the wave's end and what this test waits
    // for.
    Configure(R"({"GameFlowConfig": {"bonusRvChance": 0}})");
    StartWave(3);
    RunUntilSpawned(2);
    Waves().ForceEndWave();
    ASSERT_TRUE(game.RunUntil(5, [] { return Gameplay().upgradeUi->isActive; }));
    // However long the choice stays open, the level must not move on by itself.
    RunSeconds(10);
    EXPECT_EQ(Levels().currentLevel, 3);

    Gameplay().upgradeUi->upgradeCarrier->FindInChildren<Button>()->Click();
    ASSERT_TRUE(game.RunUntil(10, [] { return Levels().currentLevel == 4; }));
    EXPECT_EQ(Panel().powerLevel->Text(), "WAVE 4/10");
    EXPECT_EQ(Panel().powerLevelBarSlider->Value(), 0);

    // Jumps straight to a wave with elites, which opens with a different enemy.
    Levels().currentLevel = 8;
    Waves().StartWave();
    RunUntilSpawned(1);
    EXPECT_EQ(Living().at(0), "Wolf1");
}

TEST_F(WaveTest, TheBarEmptiesAsTheOfferOfDoubleResourcesOpensAndTheLabelNamesTheNextWaveOnceItIsClosed) {
    Configure(R"({"GameplayConfig": {"doubleResourcesPopUpMinDisplayChapter": 1}})");
    StartWave(3);
    Waves().ForceEndWave();
    // The bar is full at the quota of wave 3: 20 + 2 * 6 = 32.
    EXPECT_EQ(Panel().powerLevelBarSlider->Value(), 32);
    // Drops the pick that the wave's end has earned, so the offer comes without an upgrade choice
    // before it.
    Gameplay().upgradesEarned = 0;
    const auto offer = [] { return Gui().node().FindInChildren<DoubleResourcesPopUpController>(); };
    ASSERT_TRUE(game.RunUntil(5, offer));
    // The bar and the label change at different moments: here the bar is already empty while the
    // label still names the finished wave.
    EXPECT_EQ(Panel().powerLevelBarSlider->Value(), 0);
    EXPECT_EQ(Panel().powerLevel->Text(), "WAVE 3/10");
    // Removing the popup counts as closing it, which lets the next wave be announced.
    Destroy(offer()->node());
    RunSeconds(0.5);
    EXPECT_EQ(Panel().powerLevel->Text(), "WAVE 4/10");
}

TEST_F(WaveTest, AWaveIsSummedUpOnlyOnceEveryUpgradeItOwesIsTaken) {
    Configure(R"({"GameplayConfig": {"doubleResourcesPopUpMinDisplayChapter": 1},
                  "GameFlowConfig": {"bonusRvChance": 0}})");
    StartWave(3);
    // As if the choice had come due while the player lay dead: that pick is still owed, and the wave's end owes one
    // more, whose choice opens a moment after the first is taken.
    Gameplay().upgradesEarned = 1;
    Waves().ForceEndWave();
    const auto offer = [] { return Gui().node().FindInChildren<DoubleResourcesPopUpController>(); };
    for (int pick = 1; pick <= 2; ++pick) {
        SCOPED_TRACE(fmt::format("pick {}", pick));
        // The game is paused while a choice is open, so the pause marks its arrival, and the end
        // of the pause marks the pick as taken.
        ASSERT_TRUE(game.RunUntil(5, [] { return GameplayManager::isGamePaused(); }));
        // Gives an offer that came too early the time to show itself.
        RunSeconds(1);
        EXPECT_FALSE(offer());
        TapButton(Gameplay().upgradeUi->upgradeCarrier->FindInChildren<Button>()->node().name);
        ASSERT_TRUE(game.RunUntil(5, [] { return !GameplayManager::isGamePaused(); }));
    }
    ASSERT_TRUE(game.RunUntil(5, offer));
    RunSeconds(1);
    TapButton(offer()->closeButton->node().name);
    ASSERT_TRUE(game.RunUntil(5, [] { return Levels().currentLevel == 4; }));
    EXPECT_EQ(Gameplay().upgradesEarned, 0);
}

TEST_F(WaveTest, APauseBegunInTheFrameThatWouldSumTheWaveUpHoldsTheSummaryBackUntilItEnds) {
    Configure(R"({"GameplayConfig": {"doubleResourcesPopUpMinDisplayChapter": 1},
                  "GameFlowConfig": {"bonusRvChance": 0}})");
    const auto offer = [] { return Gui().node().FindInChildren<DoubleResourcesPopUpController>(); };
    // How many frames after the pick the summary opens, so that the next game's pause comes in that very frame.
    StartWave(3);
    EndTheWaveAndTakeAnUpgrade();
    int frames = 0;
    for (; !offer(); ++frames) {
        // Turns an offer that never comes into a failure after ten seconds of frames, not an
        // endless loop.
        ASSERT_LT(frames, 10 * HeadlessGame::framesPerSecond);
        RunFrames(1);
    }
    game.Quit();
    // The same steps are played again, so the count from the first game holds only while both
    // games run alike frame by frame.
    StartWave(3);
    EndTheWaveAndTakeAnUpgrade();
    // A tap is taken as the finger lifts, in the second of its two frames.
    RunFrames(frames - 2);
    TapButton("PauseButton");
    ASSERT_TRUE(GameplayManager::isGamePaused());
    RunSeconds(2);
    EXPECT_FALSE(offer());
    TapButton("DoneButton");
    ASSERT_TRUE(game.RunUntil(5, offer));
    RunSeconds(1);
    TapButton(offer()->closeButton->node().name);
    ASSERT_TRUE(game.RunUntil(5, [] { return Levels().currentLevel == 4; }));
}

TEST_F(WaveTest, ARunThatIsGivenUpAsItsWaveEndsStaysAtThatWave) {
    StartWave(3);
    Waves().ForceEndWave();
    Gameplay().Lose(false, true);
    // Leaves time for the move to the next wave, which the wave's end had set going, to happen if
    // the defeat did not stop it.
    RunSeconds(6);
    Levels().OnChapterEnd(false);
    RunSeconds(1);
    EXPECT_EQ(Levels().currentLevel, 3);
}

TEST_F(WaveTest, TheCountdownRunsOnceAndCanBeStopped) {
    const auto shown = [] {
        std::vector<std::string> texts;
        // The search starts from the parent, so texts placed beside the interface's own node are
        // found as well.
        for (const auto& it : Gui().node().Parent()->FindAllInChildren<AdvancedUIFloatingTextController>())
            texts.push_back(it->text->Text());
        return texts;
    };
    LaunchIntoRun();
    Waves().StartLastTenSecondsSequence(true);
    RunSeconds(3);
    // The second call must not begin again. After 6.6 seconds in all, 3.4 of the ten are left,
    // shown as 4; a fresh countdown would be only 3.6 seconds in.
    Waves().StartLastTenSecondsSequence(false);
    RunSeconds(3.6);
    EXPECT_THAT(shown(), ElementsAre("Kill or Die!", "4"));
    Waves().StopLastTen();
    // Waits past the rest of the countdown, so that a number still to come would be seen.
    RunSeconds(4);
    EXPECT_THAT(shown(), testing::IsEmpty());
}
