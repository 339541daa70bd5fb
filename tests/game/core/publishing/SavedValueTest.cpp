/*
 * Checks how values in the preferences store are read, cached and written back through
 * DataManager's members and through SavedInt and SavedFloat objects built here. Tests put raw keys
 * in place before Launch where they need them, then compare what the objects report with what the
 * store holds.
 */
#include "game/core/publishing/DataManager.h"
#include "support/GameTest.h"

using SavedValues = GameTest;

TEST_F(SavedValues, ReadingGivesDefaultsOrWhatIsStoredAndWritesNothing) {
    Put("QO_Cur_Hard", 12);
    // A stored 2 reads as "False", so not every nonzero number counts as true.
    Put("QO_EnableMusic", 2);
    Launch();
    const PrefValues before = Service<Prefs>().All();
    auto& data = Service<DataManager>();
    EXPECT_EQ(data.Soft(), 0);
    EXPECT_EQ(data.Hard(), 12);
    EXPECT_EQ(data.EnableMusic.ToString(), "False");
    EXPECT_EQ(data.EnableSFX.ToString(), "True");
    EXPECT_THAT(data.Pseudo.Value(), testing::MatchesRegex("Player#[0-9]{2,4}"));
    EXPECT_EQ(Service<Prefs>().All(), before);
}

TEST_F(SavedValues, ANumberIsReadOnceUnlessItIsTheLowest) {
    Put("number", std::numeric_limits<int>::min());
    Launch();
    SavedInt number("number", 0, true);
    EXPECT_EQ(number.Value(), std::numeric_limits<int>::min());
    // The lowest int doubles as "not read yet", so this 1 is picked up. From then on the cached 1
    // hides the stored 2.
    Put("number", 1);
    EXPECT_EQ(number.Value(), 1);
    Put("number", 2);
    EXPECT_EQ(number.Value(), 1);
}

TEST_F(SavedValues, SettingWritesThroughBeforeItTellsOrWaitsForSave) {
    Launch();
    auto& data = Service<DataManager>();
    std::vector<int> heard;
    // The handler reads the store itself, so it hears 4 only if the write comes before the event.
    data.OnPlayerLevelChanged.Subscribe([&] { heard.push_back(Saved<int>("QO_PlayerLevel")); });
    data.PlayerLevel.SetValue(4);
    EXPECT_THAT(heard, testing::ElementsAre(4));

    SavedFloat volume("volume", 1, false);
    volume.SetValue(0.25f);
    EXPECT_FALSE(game.Get("volume"));
    volume.Save();
    EXPECT_EQ(Saved<float>("volume"), 0.25f);
}
