#include "ArenaTest.h"

namespace {

class IslandStrengthTest : public ArenaTest {
protected:
    /// Relaunches into that wave of that island, which the player has reached at that difficulty.
    void Enter(int chapter, int difficulty, int wave) {
        game.Quit();
        PlayerData player;
        player.chapterStatuses.resize(chapter);
        player.chapterStatuses.back().difficulty = difficulty;
        Put(PlayerPreferences::IS_FIRST_GAME, 1);
        Put(PlayerPreferences::PLAYER_PROGRESS, ToJson(player));
        PutProgress({.chapter = chapter, .level = wave});
        ArenaTest::SetUp();
    }
};

}  // namespace

TEST_F(IslandStrengthTest, AZombieOfALaterIslandGrowsWithItsStrengthItsDifficultyAndTheWave) {
    struct Case {
        int chapter, difficulty, wave;
        float hp, blow;
    };
    // Hit points: 60 x the island's strength x (1 + 0.3 per difficulty above 1) x (11 x (1 - cos(wave / 30 x 90
    // degrees)) + 1). A blow: the bare hand's 20, times 1.06 for the hand's Common level 1 of 20, times (the same
    // strength x 0.15 + 0.75).
    const Case cases[] = {
        // The fifth island's strength is 7.5, and its first wave grows it by 11 x (1 - cos 3 degrees).
        {5, 1, 1, 456.784f, 21.2f * (7.5f * 0.15f + 0.75f)},
        // The third's is 4.3, at difficulty 3 4.3 x 1.6 = 6.88; halfway through, 11 x (1 - cos 45 degrees).
        {3, 3, 15, 1742.77f, 21.2f * (6.88f * 0.15f + 0.75f)},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(fmt::format("island {} at difficulty {}, wave {}", one.chapter, one.difficulty, one.wave));
        Enter(one.chapter, one.difficulty, one.wave);
        const Enemy& zombie = SpawnEnemy("ZombieEnemy11", {2, 0, 11});
        RunFrames(1);
        EXPECT_NEAR(zombie.actor->hpBarController->currentHp, one.hp, 0.01f);
        EXPECT_NEAR(NextDamage(), one.blow, 0.001f);
    }
}
