/*
 * Checks what the analytics helper hands to the publisher: which level and balances an event
 * carries, when it is held back, and what happens to odd input. Some tests call the helper
 * directly after a prepared save, while one plays real waves to see when the game makes those
 * calls. Reports then gives back what was sent, in order, by kind of event.
 */
#include "game/core/AnalyticsHelper.h"
#include "support/RunTest.h"

using Analytics = RunTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Analytics, GameEventsCarryTheLevelTheBalancesAndTheProgress) {
    Put("player_progress", R"({"talentLevel": 4, "currencyGold": 70, "chapterStatuses": [{}, {}, {}]})");
    Put("chapter_progress", R"({"chapter": 2, "level": 2})");
    Launch();
    AnalyticsHelper::OnGameStarted("12");
    AnalyticsHelper::OnGameFinished(true, 5);
    AnalyticsHelper::OnGameFinished(true, 5, EventParameters{{"Kills", 3}});

    // The energy of 40 is not in the save above; it is what a player starts with.
    Json expected = Json::parse(R"({"ChapterResource": 0, "Current_Chapter": 2, "Energy": 40, "Gold": 70, "Premium": 0,
                                    "Talent_Level": 4, "Unlocked_Chapters": 3, "WeaponEssence": 0})");
    // Json keeps the order of its keys, and a comparison would mind it; the plain nlohmann type
    // sorts them, so only the contents count.
    const auto unordered = [](const Json& json) { return nlohmann::json(json); };
    EXPECT_EQ(unordered(Reports("gameStarted").at(0)["parameters"]), unordered(expected));

    const std::vector<Json> finished = Reports("gameFinished");
    expected["Chapter_Finish"] = false;
    // The call without parameters reports a won wave, whose index has already moved on to 12, so
    // it names 11. The call with parameters ends the chapter and keeps 12.
    EXPECT_EQ(finished.at(0)["level"], "11");
    EXPECT_EQ(unordered(finished.at(0)["parameters"]), unordered(expected));
    expected.update(Json{{"Chapter_Finish", true}, {"Kills", 3}});
    EXPECT_EQ(finished.at(1)["level"], "12");
    EXPECT_EQ(unordered(finished.at(1)["parameters"]), unordered(expected));
}

// A won wave is reported once the index has moved on to the next, a lost one while it still names the wave in play.
TEST_F(Analytics, AWaveIsFinishedUnderTheLevelItStartedWith) {
    // With a revive on offer the deadly hit below would not end the run at once.
    Configure(R"({"GameplayConfig": {"isReviveActive": false}})");
    LaunchIntoRun();
    Waves().StartWave();
    EndTheWaveAndTakeAnUpgrade();
    // The second wave can start only when the first has fully ended; the assertion stops the test
    // if that takes over 5 seconds.
    ASSERT_TRUE(game.RunUntil(5, [] { return !Gameplay().isWaveActive; }));
    Waves().StartWave();
    // Far more damage than the hero can have health, so the second wave is surely lost.
    Hero().actor->GetHit(1e6f);
    RunSeconds(1);

    std::vector<std::string> started;
    for (const Json& report : Reports("gameStarted")) started.push_back(report["level"]);
    std::vector<std::pair<bool, std::string>> finished;
    for (const Json& report : Reports("gameFinished")) finished.emplace_back(report["win"], report["level"]);
    EXPECT_THAT(started, ElementsAre("1", "2"));
    EXPECT_THAT(finished, ElementsAre(std::pair(true, "1"), std::pair(false, "2")));
}

TEST_F(Analytics, AChapterPlayedAgainSendsNoGameEvents) {
    // A difficulty of 2 marks the chapter as played through before, which silences the start and
    // finish events but not custom ones.
    Put("player_progress", R"({"chapterStatuses": [{"difficulty": 2}]})");
    Launch();
    AnalyticsHelper::OnGameStarted("1");
    AnalyticsHelper::OnGameFinished(true, 0);
    AnalyticsHelper::TrackCustomEvent("ChapterPlayAgain", {{"Difficulty", 2}});
    EXPECT_THAT(Reports("gameStarted"), IsEmpty());
    EXPECT_THAT(Reports("gameFinished"), IsEmpty());
    EXPECT_EQ(Reports("customEvent").at(0)["type"], "custom");
}

TEST_F(Analytics, AnEventWithTooManyParametersIsSentWithAComplaint) {
    Launch();
    EventParameters many;
    // 22 parameters still pass without a complaint and the one added later is too many; the single
    // error shows that only the second call complained.
    for (int i = 0; i < 22; ++i) many[std::to_string(i)] = i;
    AnalyticsHelper::OnGameFinished(true, 0, many);
    many["oneMore"] = true;
    AnalyticsHelper::OnGameFinished(true, 0, many);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre("Too much parameters in GameFinished event !"));
    EXPECT_EQ(Reports("gameFinished").size(), 2u);
}

TEST_F(Analytics, ATransactionsPlacementIsReadInAnyCaseOrFallsBack) {
    Put("QO_Cur_Soft", 11);
    Put("QO_Cur_Hard", 22);
    Launch();
    using Kind = AnalyticsHelper::ItemKind;
    constexpr auto daily = AnalyticsHelper::CurrencyTransactionType::Daily;
    // The lower-case name is found and sent in its listed spelling, while the unknown one below is
    // logged and sent as Default.
    AnalyticsHelper::TrackCurrencyTransaction(5, "shop", daily, Kind::HardCurrency);
    AnalyticsHelper::TrackCurrencyTransaction(5, "Store", daily, Kind::Energy);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre("string Store doesn't exist in Placement list"));

    const std::vector<Json> sent = Reports("currencyTransaction");
    EXPECT_EQ(sent.at(0)["placement"], "Shop");
    // The two saved amounts differ so that the report shows which one was read: the HardCurrency
    // transaction carries the one under QO_Cur_Soft, the Energy one that under QO_Cur_Hard.
    EXPECT_EQ(sent.at(0)["balance"], 11);
    EXPECT_EQ(sent.at(1)["placement"], "Default");
    EXPECT_EQ(sent.at(1)["balance"], 22);
}
