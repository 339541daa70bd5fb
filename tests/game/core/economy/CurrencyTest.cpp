/*
 * Checks how currency moves through the wallet: a change is saved, then announced to subscribers,
 * and additions may also be reported, counted and heard. AddCurrency and ConsumeCurrency work
 * directly on a balance, while GainCurrencyInGame first applies run rules and bonuses and updates
 * the run's own counters. The tests subscribe to events and read the save, the reports and the
 * managers to see each effect on its own.
 */
#include "engine/audio/Audio.h"
#include "game/core/CoreTest.h"
#include "game/run/upgrades/UpgradeUIController.h"

using enum CurrencyType;
using testing::ElementsAre;

namespace {

using CurrencyTest = CoreTest;

TEST_F(CurrencyTest, AddingSavesThenAnnouncesAndReportsAllButTheChapterResource) {
    Launch();
    std::vector<int> goldSavedWhenTold;
    // Reading the save inside the callback proves the order: were the event sent first, the first
    // entry would not yet be 250.
    Wallet().OnCurrencyChange.Subscribe(
        [&](CurrencyType) { goldSavedWhenTold.push_back(SavedJson("player_progress")["currencyGold"]); });

    Wallet().AddCurrency(Gold, 250, Source::Sell);
    Wallet().ConsumeCurrency(Gold, 100);
    Wallet().AddCurrency(ChapterResource, 40, Source::Missions);
    Wallet().AddCurrency(WeaponEssence, 3, Source::Chest);
    Wallet().AddCurrency(Premium, 30, Source::Gameplay);

    // All five calls announce, spending included. After the 100 gold are spent, the other
    // currencies leave gold at 150.
    EXPECT_THAT(goldSavedWhenTold, ElementsAre(250, 150, 150, 150, 150));
    EXPECT_EQ(SavedJson("chapter_progress")["resource"], 40);
    // The counter adds up income only, so spending 100 does not lower it.
    EXPECT_EQ(Saved<int>("eventManager_Currency_Gold"), 250);
    EXPECT_EQ(Events().GetValueFor(Premium), 30);
    EXPECT_EQ(Events().GetValueFor(ChapterResource), 0);
    std::vector<std::pair<int, int>> reported;
    for (const Json& report : Reports("currencyTransaction"))
        reported.emplace_back(report["amount"], report["itemKind"]);
    // Premium is missing because gains with the source Gameplay are not reported, although they
    // are counted.
    EXPECT_THAT(reported, ElementsAre(std::pair(250, 0), std::pair(3, 7)));
}

// The chapter resource is the run's own and gets only its balance and its event. A value that is no currency changes
// no balance but is reported, heard and counted like the others.
TEST_F(CurrencyTest, AnAdditionIsReportedHeardAndCountedByItsKind) {
    Launch();
    int heard = 0;
    Service<Audio>().onPlay.Subscribe([&](const Sound& sound, float) { heard += sound.name == "CollectMoney"; });
    std::vector<CurrencyType> told;
    Wallet().OnCurrencyChange.Subscribe([&](CurrencyType type) { told.push_back(type); });
    const struct {
        CurrencyType type;
        Source source;
        bool playSfx;
        // The item kind expected in the report, or empty when no report may be sent.
        std::optional<int> kind;
    } cases[] = {
        {Gold, Source::Sell, true, 0},
        {Premium, Source::Chest, false, 1},
        {Energy, Source::Other, false, 2},
        {WeaponEssence, Source::Salvage, true, 7},
        {ChapterResource, Source::Missions, true, std::nullopt},
        {None, Source::Other, true, 3},
        {Gold, Source::Gameplay, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        const auto reportsBefore = Reports("currencyTransaction").size();
        const int heardBefore = heard, counted = Events().GetValueFor(c.type);
        told.clear();

        Wallet().AddCurrency(c.type, 5, c.source, c.playSfx);

        const std::vector<Json> reports = Reports("currencyTransaction");
        // This must stop the test on failure, since the next line reads the last report.
        ASSERT_EQ(reports.size(), reportsBefore + c.kind.has_value());
        if (c.kind) EXPECT_EQ(reports.back()["itemKind"], *c.kind);
        const bool isRunResource = c.type == ChapterResource;
        // The chapter resource stays silent even when the sound is asked for.
        EXPECT_EQ(heard - heardBefore, c.playSfx && !isRunResource);
        EXPECT_EQ(Events().GetValueFor(c.type) - counted, isRunResource ? 0 : 5);
        // The list is cleared for each case, so this also proves that one addition announces
        // exactly once.
        EXPECT_THAT(told, ElementsAre(c.type));
    }
    EXPECT_EQ(Wallet().GetCurrency(None), 0);
    EXPECT_EQ(Wallet().GetCurrency(Gold), 10);
    EXPECT_EQ(Wallet().GetCurrency(Energy), CurrencyManager::FIRST_INSTALL_ENERGY + 5);
}

TEST_F(CurrencyTest, BalancesAndCountersStayBetweenZeroAndTheLargestInteger) {
    Launch();
    for (CurrencyType type : {Gold, Premium, Energy, WeaponEssence, ChapterResource}) {
        Wallet().AddCurrency(type, largestInt, Source::Other);
        // The second addition would overflow an int, so the balance has to stop at the largest
        // value.
        Wallet().AddCurrency(type, largestInt, Source::Other);
        EXPECT_EQ(Wallet().GetCurrency(type), largestInt);
        Wallet().ConsumeCurrency(type, largestInt - 30);
        EXPECT_TRUE(Wallet().CanAfford(type, 30));
        EXPECT_FALSE(Wallet().CanAfford(type, 31));
        // Only 30 are left here; spending 50 ends at zero and not at -20.
        Wallet().ConsumeCurrency(type, 50);
        EXPECT_EQ(Wallet().GetCurrency(type), 0);
    }
    EXPECT_EQ(Events().GetValueFor(Gold), largestInt);
    // None has a balance of zero, so it cannot pay for anything.
    EXPECT_FALSE(Wallet().CanAfford(None, 1));
}

TEST_F(CurrencyTest, AResourcePickupCountsOnlyInALiveRunAndWithItsBonus) {
    Configure(R"({"GameplayConfig": {"isPiggyBankActive": true}})");
    Launch();
    Talents().resourceGainBonus = 0.25f;
    Gameplay().gameState = GameState::DeadStage;
    Wallet().GainCurrencyInGame(ChapterResource, 20);
    EXPECT_EQ(Wallet().GetCurrency(ChapterResource), 0);

    Gameplay().gameState = GameState::InGame;
    Wallet().GainCurrencyInGame(ChapterResource, 20);
    // The bonus makes 20 * 1.25 = 25, and the wave counter takes the raised amount too.
    EXPECT_EQ(Wallet().GetCurrency(ChapterResource), 25);
    EXPECT_EQ(Gameplay().numResourcesCollectedInWave, 25);
    EXPECT_EQ(Gameplay().numResourcesCollectedForPiggyBank, 17);

    // An infinite amount has no int value, so the pickup adds nothing and the balance stays at 25.
    Talents().resourceGainBonus = infinity;
    Wallet().GainCurrencyInGame(ChapterResource, 20);
    EXPECT_EQ(Wallet().GetCurrency(ChapterResource), 25);
}

TEST_F(CurrencyTest, IncomeRaisesTheCreditButNotTheTextOrTheMissions) {
    Launch();
    WaitForPlayer();
    Gameplay().gameState = GameState::InGame;
    Gameplay().isWaveActive = true;
    Gameplay().upgradeUi->UpgradeLevelUp(UpgradeType::Income);
    Talents().resourceGainBonus = 0.25f;
    Wallet().GainCurrencyInGame(ChapterResource, 20);
    Wallet().GainCurrencyInGame(Gold, 10);

    // Income adds 30 percent on top of the talent bonus: 20 * 1.25 = 25, and 25 * 1.3 = 32.5 is
    // credited as 33. Gold gets no talent bonus, so 10 becomes 13.
    EXPECT_EQ(Wallet().GetCurrency(ChapterResource), 33);
    EXPECT_EQ(Wallet().GetCurrency(Gold), 13);
    // The mission counts the 10 picked up, not the 13 credited.
    EXPECT_EQ(Quests().questData->dailyQuests.at(6).progress, 10);
    // One text only: the resource pickup shows none over the player.
    EXPECT_THAT(TextsOverPlayer(), ElementsAre(R"(+10 <sprite="coinimg" index=0>)"));
}

TEST_F(CurrencyTest, AGoldPickupAdvancesMissionsOnlyDuringAWave) {
    Launch();
    Talents().resourceGainBonus = 0.25f;
    Wallet().GainCurrencyInGame(Gold, 5);
    Gameplay().isWaveActive = true;
    Wallet().GainCurrencyInGame(Gold, 8);

    // 5 + 8 = 13: the resource bonus leaves gold alone, and both pickups count towards balance and
    // coins.
    EXPECT_EQ(Wallet().GetCurrency(Gold), 13);
    EXPECT_EQ(Gameplay().collectedCoins, 13);
    // Only the 8 picked up during the wave advance the mission.
    EXPECT_EQ(Quests().questData->dailyQuests.at(6).progress, 8);
    EXPECT_EQ(Quests().questData->dailyQuests.at(7).progress, 0);
}

}  // namespace
