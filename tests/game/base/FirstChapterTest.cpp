/*
 * Lets the bot play whole runs without a screen, one wave per call, and counts the seeds that end
 * in the win stage.
 */
#include "drive/bot/Bot.h"
#include "support/RunTest.h"

namespace {

/// With its break and its choice of upgrade.
constexpr double longestWaveSeconds = 300;

bool BotWins(std::uint64_t seed) {
    HeadlessGame game;
    game.settings.seed = seed;
    Fingers fingers(game);
    Bot bot(game, fingers);
    do {
        // Inside a do-while, continue jumps to the condition, so a finished wave leads to another
        // only while the run lasts.
        if (bot.Play(longestWaveSeconds, Bot::Goal::Wave)) continue;
        ADD_FAILURE() << "seed " << seed << " stalls in wave " << RootManager::levelManager->currentLevel;
        return false;
    } while (Gameplay().IsInGame());
    return Gameplay().gameState == GameState::WinStage;
}

}  // namespace

TEST(FirstChapter, TheBotWinsItWithMostSeedsAndNoWaveStalls) {
    if (!IsLongRun()) GTEST_SKIP() << "one seed is played by a script";
    int wins = 0;
    for (int seed = 1; seed <= 10; ++seed) wins += BotWins(seed);
    EXPECT_GE(wins, 7);
}
