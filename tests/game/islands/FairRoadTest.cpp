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
    void PutArmory(const std::vector<Json>& weapons, int essence, int gold = 0) {
        Put(PlayerPreferences::IS_FIRST_GAME, 1);
        Put(PlayerPreferences::PLAYER_PROGRESS, Json{{"currencyWeaponEssence", essence},
                                                     {"currencyGold", gold},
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

Json WeaponRecord(std::string_view uuid, int uid, ItemQuality quality, int stars, int level = 1) {
    return {{"uuid", uuid},
            {"uid", uid},
            {"quality", static_cast<int>(quality)},
            {"qualityLevel", stars},
            {"level", level}};
}

constexpr int firecrackerUid = 151;
constexpr int bouncerUid = 155;
constexpr int bigBoomerUid = 154;
constexpr int oblivionUid = 162;

/// What the player owns, the last worn, and what the bot should go into a run with.
struct Armory {
    std::string_view name;
    std::vector<Json> weapons;
    int gold = 0;
    int strongestUid = 0;

    friend void PrintTo(const Armory& armory, std::ostream* out) { *out << armory.name; }
};

class BotWeapon : public BotStart, public testing::WithParamInterface<Armory> {};

// The weapons tab lists the rows weakest first, and at first shows four of them whole: the Bouncer is the last, and the
// Big Boomer (the seventh) and the Oblivion (the last) lie below. By the row's attack (a kind's damage per second times
// the multiplier of its quality, stars and level over the level cap): the Oblivion, Legendary 1 star at level 1, 400 x
// (7.5 + 1.75 + 2/230) = 3703; the Big Boomer, Epic at level 1, 200 x (3.5 + 2/80) = 705; the Bouncer, Rare at level 1,
// 150 x (2 + 2.2/50) = 306. The Firecracker at the Rare cap of level 50 has 120 x 4.2 = 504, while 60,000 gold take the
// Bouncer from level 1 to 46 (58,500 gold), where it has 150 x (2 + 2.2 x 46/50) = 603.
const Armory armories[] = {
    {.name = "AStrongOneBelowTheRowsInSight",
     .weapons = {WeaponRecord("shotgun", bouncerUid, ItemQuality::Rare, 0),
                 WeaponRecord("rifle", oblivionUid, ItemQuality::Legendary, 1)},
     .strongestUid = oblivionUid},
    {.name = "AStrongerOneBelowTheRowsInSight",
     .weapons = {WeaponRecord("bazooka", bigBoomerUid, ItemQuality::Epic, 0),
                 WeaponRecord("shotgun", bouncerUid, ItemQuality::Rare, 0)},
     .strongestUid = bigBoomerUid},
    {.name = "OneThatItsGoldMakesStronger",
     .weapons = {WeaponRecord("shotgun", bouncerUid, ItemQuality::Rare, 0),
                 WeaponRecord("rifle", firecrackerUid, ItemQuality::Rare, 0, 50)},
     .gold = 60000,
     .strongestUid = bouncerUid},
};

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

TEST_P(BotWeapon, GoesIntoTheRunWithTheWeaponThatItsGoldMakesStrongest) {
    PutArmory(GetParam().weapons, 0, GetParam().gold);
    Fingers fingers(game);
    ASSERT_TRUE(Bot(game, fingers).BeginAttempt());
    EXPECT_EQ(WornWeapon().uid, GetParam().strongestUid);
}

INSTANTIATE_TEST_SUITE_P(Armory, BotWeapon, testing::ValuesIn(armories),
                         [](const testing::TestParamInfo<Armory>& info) { return std::string(info.param.name); });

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
