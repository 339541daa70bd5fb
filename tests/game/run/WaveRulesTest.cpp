/*
 * Asks the wave rules directly for quota, kind, group size, cast and special attacks, without
 * playing a wave. The quota tests launch the game first, while the others build a WavePlace from
 * chapter, wave and chapter length and need no launch.
 */
#include <set>

#include "game/run/waves/WaveController.h"
#include "game/run/waves/WaveRules.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using WaveRulesTest = EngineTest;
using WaveQuotaTest = GameTest;

TEST_F(WaveQuotaTest, GrowsWithWaveAndChapterUpToTheCap) {
    Launch();
    const struct {
        // In chapter 1 a wave adds 6, so wave 10 has 20 + 9 * 6 = 74; in chapter 2 it adds 9, so
        // wave 30 has 30 + 29 * 9 = 291. The last two rows sit at the cap of 300.
        int chapter, wave, quota;
    } cases[] = {{1, 1, 20},   {1, 2, 26},   {1, 10, 74},  {2, 1, 30},
                 {2, 10, 111}, {2, 30, 291}, {3, 23, 300}, {4, 18, 300}};
    for (const auto& [chapter, wave, quota] : cases) {
        EXPECT_EQ(WaveController::CalculateEnemyCount(chapter, wave), quota) << chapter << "-" << wave;
    }
}

TEST_F(WaveQuotaTest, ThePaceAppliesAfterTheCap) {
    Configure(R"({"GamePaceConfig": {"enemyCountMultiplier": 1.5}})");
    Launch();
    // This is 300 * 1.5. Were the cap applied last, the answer would be 300.
    EXPECT_EQ(WaveController::CalculateEnemyCount(3, 30), 450);
}

TEST_F(WaveRulesTest, KindsOfWaveFollowTheirNumbers) {
    std::string kinds;
    for (int wave = 1; wave <= 15; ++wave) {
        const WavePlace place{2, wave, 15};
        // Elites are asked about first, because a wave with elites has a kind as well. The letters
        // follow the order of the enum's values.
        kinds += place.HasElites() ? 'e' : "zbB"[static_cast<int>(place.Kind(true))];
    }
    // Elites come on waves 3, 8 and 13, bandits on 5 and 10, and the boss on the last.
    EXPECT_EQ(kinds, "zzezbzzezbzzezB");
    EXPECT_EQ((WavePlace{2, 28, 28}.Kind(false)), WaveKind::Bandits);
    EXPECT_TRUE((WavePlace{2, 28, 28}.HasElites()));
}

TEST_F(WaveRulesTest, AmountsStepUpInThirdsOfTheChapter) {
    const struct {
        WavePlace place;
        // In a chapter of 30 waves the step from 19 to 20 raises only the alternated amount, from
        // 3 to 4. In one of 10, the step from 3 to 4 raises both from 1 to 3.
        int alternated, other;
    } cases[] = {{{1, 1, 10}, 1, 1}, {{1, 3, 10}, 1, 1},  {{1, 4, 10}, 3, 3},  {{1, 5, 10}, 3, 3},
                 {{1, 6, 10}, 4, 3}, {{2, 1, 30}, 2, 1},  {{2, 3, 30}, 2, 2},  {{2, 4, 30}, 3, 2},
                 {{2, 9, 30}, 3, 2}, {{2, 10, 30}, 3, 3}, {{2, 19, 30}, 3, 3}, {{2, 20, 30}, 4, 3}};
    for (const auto& [place, alternated, other] : cases) {
        SCOPED_TRACE(fmt::format("{}-{}", place.chapter, place.wave));
        EXPECT_EQ(place.SpawnAmount(true), alternated);
        EXPECT_EQ(place.SpawnAmount(false), other);
    }
}

TEST_F(WaveRulesTest, TheCastChangesWithChapterAndWave) {
    const auto zombiesOf = [](WavePlace place) {
        std::set<std::string_view> names;
        // The name can differ from call to call, so thirty draws are gathered to show the whole
        // cast. The set sorts them, which fixes the order expected below.
        for (int i = 0; i < 30; ++i) names.insert(place.ZombieName());
        return names;
    };
    EXPECT_THAT(zombiesOf({2, 10, 30}), ElementsAre("ZombieEnemy4"));
    EXPECT_THAT(zombiesOf({2, 11, 30}), ElementsAre("ZombieEnemy2"));
    EXPECT_THAT(zombiesOf({2, 20, 30}), ElementsAre("ZombieEnemy2"));
    EXPECT_THAT(zombiesOf({7, 21, 30}), ElementsAre("ZombieEnemy1", "ZombieEnemy7"));
    EXPECT_EQ((WavePlace{8, 3, 30}.EliteName(false)), "Golem1");
    EXPECT_EQ((WavePlace{5, 30, 30}.BossName()), "Thornvine");
    EXPECT_EQ((WavePlace{6, 30, 30}.BossName()), "Behemoth");
}

TEST_F(WaveRulesTest, SpecialAttacksComeWithTheFurthestChapterReached) {
    using enum ZombieAttackType;
    const auto met = [](int furthestChapter, int wave) {
        // The chapter played stays the second, so differences come only from the furthest chapter
        // and the wave. With 2 as the furthest, Jump joins between waves 15 and 16.
        return WavePlace{2, wave, 30}.SpecialAttacks(RemoteConfigsLoader::EnemyConfigs(), furthestChapter);
    };
    EXPECT_THAT(met(1, 30), IsEmpty());
    EXPECT_THAT(met(2, 15), ElementsAre(Explode));
    EXPECT_THAT(met(2, 16), ElementsAre(Jump, Explode));
    EXPECT_THAT(met(3, 16), ElementsAre(Rush, Jump, Ranged, Explode));
    EXPECT_THAT(met(5, 1), ElementsAre(Rush, Jump, Explode));
    EXPECT_THAT(met(6, 1), ElementsAre(Rush, Jump, Ranged, Explode));
}
