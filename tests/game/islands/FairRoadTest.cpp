#include "drive/bot/Bot.h"
#include "game/core/economy/ContentManager.h"
#include "support/RunTest.h"

namespace {

constexpr int lastChapterOfRoad = 3;
constexpr int mostAttempts = 6;
constexpr double longestAttemptSeconds = 2 * 3600;
/// Energy comes back meanwhile.
constexpr double secondsBetweenAttempts = 3600;

/// The parameter is the seed.
class FairRoad : public RunTest, public testing::WithParamInterface<int> {};

class BotStart : public RunTest {
protected:
    /// Before the launch: a player of the first chapter who owns these weapons and wears the last of them.
    void PutArmory(const std::vector<Json>& weapons, int essence) {
        Put(PlayerPreferences::IS_FIRST_GAME, 1);
        Put(PlayerPreferences::PLAYER_PROGRESS, Json{{"currencyWeaponEssence", essence},
                                                     {"items", Json(weapons)},
                                                     {"equippedItems", Json::array({weapons.back()})}}
                                                    .dump());
    }

    static const ShopItem& WornWeapon() {
        for (const ShopItemPtr& item : PlayerPreferences::Instance().playerData.equippedItems) {
            if (item->itemType == ItemType::Weapon) return *item;
        }
        throw std::logic_error("no weapon is worn");
    }
};

Json WeaponRecord(std::string_view uuid, int uid, ItemQuality quality, int stars) {
    return {{"uuid", uuid}, {"uid", uid}, {"quality", static_cast<int>(quality)}, {"qualityLevel", stars}};
}

}  // namespace

TEST_F(BotStart, LeavesTheRankUpScreenOnceItsWeaponHasReachedTheTopRank) {
    // At the top rank the screen opens again with nothing to buy, and a tap anywhere closes it.
    constexpr int topStars = ContentManager::UNIQUE_MAX_QUALITY_LEVEL;
    PutArmory({WeaponRecord("gun", PlayerData::starterWeaponUid, ItemQuality::Unique, topStars - 1)},
              ContentManager::GetRankUpPriceFor(ItemQuality::Unique, topStars - 1));
    Fingers fingers(game);
    ASSERT_TRUE(Bot(game, fingers).BeginAttempt());
    EXPECT_EQ(WornWeapon().qualityLevel, topStars);
}

TEST_F(BotStart, PlaysOnWhenWarnedThatItsWeaponIsWeakForTheChapter) {
    // The first weapon is far too weak for the last island, so the start asks first.
    Put(PlayerPreferences::IS_FIRST_GAME, 1);
    Json statuses = Json::array();
    for (int chapter = 1; chapter <= LevelManager::numChapters; ++chapter) statuses.push_back(Json::object());
    Put(PlayerPreferences::PLAYER_PROGRESS, Json{{"chapterStatuses", statuses}}.dump());
    PutProgress({.chapter = LevelManager::numChapters});
    Fingers fingers(game);
    ASSERT_TRUE(Bot(game, fingers).BeginAttempt());
    EXPECT_EQ(Levels().currentChapter, LevelManager::numChapters);
}

TEST_P(FairRoad, TheBotWinsTheFirstChaptersOnWhatItEarns) {
    if (!IsLongRun()) GTEST_SKIP() << "hours of play";
    game.settings.seed = GetParam();
    Fingers fingers(game);
    Bot bot(game, fingers);
    for (int chapter = 1; chapter <= lastChapterOfRoad; ++chapter) {
        int attempts = 0;
        do {
            ASSERT_LE(++attempts, mostAttempts) << "chapter " << chapter;
            ASSERT_TRUE(bot.BeginAttempt());
            ASSERT_EQ(Levels().currentChapter, chapter);
            ASSERT_TRUE(bot.Play(longestAttemptSeconds, Bot::Goal::Run));
            game.clock.ShiftUtc(secondsBetweenAttempts);
        } while (Gameplay().gameState != GameState::WinStage);
        fmt::print("chapter {} took {} attempts\n", chapter, attempts);
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, FairRoad, testing::Values(1, 2, 3), testing::PrintToStringParamName());
