/*
 * Plays game events into the event manager by hand and checks the lifetime totals and the reports
 * that come out. Values put in the save before Launch are the starting totals, so those calls must
 * come first. Whether a wave or a chapter is reported also depends on the difficulty being played.
 */
#include "game/core/CoreTest.h"
#include "game/run/LevelManager.h"
#include "game/run/waves/WaveController.h"

namespace {

using EventCounterTest = CoreTest;

TEST_F(EventCounterTest, AChaptersEndReportsTheLifetimeTotals) {
    // Starts the total at the limit, so the single kill below would overflow it if counting did
    // not stop there.
    Put("eventManager_BossKilled", largestInt);
    Launch();
    WaitForPlayer();
    Events().EventPerformed(TolmoEventType::WeaponLevelUp);
    Events().EventPerformed(TolmoEventType::WeaponLevelUp);
    Events().EventPerformed(TolmoEventType::BossKilled);
    Wallet().GainCurrencyInGame(CurrencyType::Gold, 250);
    Events().ChapterCompleted();

    const Json totals = Reports("gameFinished").at(0)["parameters"];
    EXPECT_EQ(totals["TotalWeaponLevel"], 2);
    EXPECT_EQ(totals["TotalBossKill"], largestInt);
    EXPECT_EQ(totals["TotalCollectGold"], 250);
    EXPECT_EQ(totals["Chapter_Finish"], true);
    std::vector<std::pair<int, int>> transactions;
    for (const Json& report : Reports("currencyTransaction"))
        transactions.emplace_back(report["itemKind"], report["amount"]);
    // All three item kinds get a transaction even when nothing was gained; here only kind 0 has an
    // amount, the 250 gold.
    EXPECT_THAT(transactions, testing::ElementsAre(std::pair(1, 0), std::pair(0, 250), std::pair(7, 0)));
}

// The cheat page sets a balance by adding the difference, which may be below 0; at the top a total stays at its limit.
TEST_F(EventCounterTest, ALifetimeTotalOfACurrencyNeverGoesDown) {
    Put("eventManager_Currency_Premium", largestInt);
    Launch();
    Wallet().AddCurrency(CurrencyType::Gold, 1200, Source::Ignore);
    Wallet().AddCurrency(CurrencyType::Gold, -700, Source::Ignore);
    Wallet().AddCurrency(CurrencyType::Premium, 5, Source::Ignore);

    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Gold), 500);
    EXPECT_EQ(Events().GetValueFor(CurrencyType::Gold), 1200);
    EXPECT_EQ(Events().GetValueFor(CurrencyType::Premium), largestInt);
}

TEST_F(EventCounterTest, WavesAreReportedOnlyInAChaptersFirstPlayThrough) {
    Put("player_progress", R"({"chapterStatuses":[{},{},{}]})");
    Put("chapter_progress", R"({"chapter":3,"level":5})");
    Launch();
    WaitForPlayer();
    // Ties the enemies' health to the weapon's own damage, so that the expected difficulty of 1.3
    // does not hang on the weapon's figures.
    Gameplay().waveController->enemyChapterHpMultiplier = Gameplay().player->WeaponDps() / 80;
    Events().OnWaveStart();
    Events().OnWaveEnd();
    // From here on it is a repeated play: the second wave and the chapter's end add nothing to the
    // single start and finish.
    RootManager::levelManager->currentDifficulty = 2;
    Events().OnWaveStart();
    Events().OnWaveEnd();
    Events().ChapterCompleted();

    ASSERT_EQ(Reports("gameStarted").size(), 1u);
    EXPECT_EQ(Reports("gameStarted")[0]["level"], "45");
    EXPECT_EQ(Reports("gameStarted")[0]["parameters"]["Difficulty"], "1.3");
    EXPECT_EQ(Reports("gameFinished").size(), 1u);
    EXPECT_TRUE(Reports("currencyTransaction").empty());
}

}  // namespace
