/*
 * Plays rough, seeded bouts of the headless game for each pairing of three careers with two
 * configs. One test checks that no errors are logged, no currency falls below zero and a chapter
 * can be started again from wherever the play ended up; the other that one seed leads to one save.
 * Both go through Prepare, and both feed the game and the Random from the same seed, so a failure
 * can be replayed from the seed alone.
 */
#include "app/abuse/Abuse.h"
#include "drive/Driver.h"
#include "engine/math/Enum.h"
#include "engine/ui/UiSurvey.h"
#include "game/core/economy/CurrencyManager.h"
#include "support/GameTest.h"

namespace {

class Monkey : public testing::TestWithParam<std::tuple<Career, std::string>> {
protected:
    static void Prepare(HeadlessGame& game, Random& random) {
        const auto& [career, config] = GetParam();
        game.settings.config = ShippedConfig(config);
        InstallSave(game, career, random);
        game.FinishLoading();
    }

    static std::string ScreenOf(HeadlessGame& game) {
        Driver driver(game);
        std::string text = driver.Run("state").dump();
        for (const UiSurvey::SeenButton& button : UiSurvey::Take().buttons) {
            text += fmt::format("\n{} in {}", button.node->name, button.node->Parent()->name);
        }
        return text;
    }

    // The ASSERT macros return from this function only, so a failure ends the play of this seed
    // while the caller's loop goes on to the next.
    static void ExpectSoundAfter(double seconds, std::uint64_t seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        HeadlessGame game({.seed = seed});
        Random random(seed);
        Prepare(game, random);
        while (game.clock.Seconds() < seconds) {
            PlayRoughly(game, random);
            ASSERT_THAT(TakeLoggedErrors(), testing::IsEmpty());
            for (CurrencyType type : EnumValues<CurrencyType>()) {
                ASSERT_GE(RootManager::currencyManager->GetCurrency(type), 0) << EnumName(type);
            }
            // While time is left, about three bouts in four run straight into the next. Once it is
            // up the test falls through, so a seed that fails nothing makes the trip to the menu
            // and back at least once.
            if (game.clock.Seconds() < seconds && random.Value() < 0.75f) continue;
            ASSERT_TRUE(ReturnToMenu(game, random)) << ScreenOf(game);
            ASSERT_TRUE(StartChapter(game, random)) << ScreenOf(game);
        }
        game.Quit();
        game.FinishLoading();
        EXPECT_THAT(Service<Prefs>().All(), testing::Each(testing::Key(testing::Not(testing::HasSubstr("_damaged")))));
    }

    static PrefValues SaveAfter(double seconds, std::uint64_t seed) {
        HeadlessGame game({.seed = seed});
        Random random(seed);
        Prepare(game, random);
        while (game.clock.Seconds() < seconds) PlayRoughly(game, random);
        PrefValues save = Service<Prefs>().All();
        // It lists the tabs' instance numbers, which count on through all the games of one process.
        save.erase("FeatureProgress");
        return save;
    }

    /// Other seeds are tried with --gtest_random_seed=N.
    const int firstSeed = 1000 * GTEST_FLAG_GET(random_seed) + 100 * static_cast<int>(std::get<0>(GetParam())) +
                          (std::get<1>(GetParam()) == "infinite" ? 50 : 0);
};

TEST_P(Monkey, BreaksNothingAndAChapterCanAlwaysBeStarted) {
    for (int i = 0; i < (IsLongRun() ? 9 : 1); ++i) ExpectSoundAfter(IsLongRun() ? 600 : 120, firstSeed + i);
}

TEST_P(Monkey, LeavesTheSameSaveForTheSameSeed) {
    const double seconds = IsLongRun() ? 600 : 60;
    const PrefValues first = SaveAfter(seconds, firstSeed);
    const PrefValues second = SaveAfter(seconds, firstSeed);
    // Checked first because at() throws on a missing key. With equal sizes, finding each key of
    // the first in the second also rules out extra keys.
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [key, value] : first) EXPECT_EQ(second.at(key), value) << key;
}

INSTANTIATE_TEST_SUITE_P(From, Monkey,
                         testing::Combine(testing::Values(Career::New, Career::Middle, Career::Late),
                                          testing::Values("standard", "infinite")),
                         [](const auto& info) {
                             return EnumName(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                         });

}  // namespace
