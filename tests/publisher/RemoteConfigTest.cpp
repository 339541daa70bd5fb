/*
 * Checks how configuration text becomes a RemoteConfig. Omitted keys keep their defaults and
 * unknown ones are passed over, but a known key with a wrong type or an unplayable value stops the
 * launch with a LaunchError that names it.
 */
#include <gmock/gmock.h>

#include "platform/Files.h"
#include "platform/LaunchError.h"
#include "publisher/RemoteConfig.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(RemoteConfig, KeepsTheDefaultsOfWhatIsNotNamedAndIgnoresUnknownKeys) {
    const RemoteConfig config = ParseRemoteConfig(R"({
        "BalanceConfig": {"WaveCount": 20, "ChapterStrMultiplier": [1, 1.5], "turretStrengthMultiplier": 3, "Odd": []},
        "GameplayConfig": {"reRollShowInterval": 0},
        "ShopBundleConfig": [{"ID": "starter", "IsEnabled": true, "price": "free"}],
        "OtherConfig": 7
    })",
                                                  "test");
    EXPECT_EQ(config.balance.WaveCount, 20);
    EXPECT_EQ(config.balance.BaseEnemyCount, 20);
    EXPECT_THAT(config.balance.ChapterStrMultiplier, ElementsAre(1, 1.5f));
    EXPECT_EQ(config.balance.turretStrengthMultiplier, 3);
    // Two sections have a key of this name, and setting it in one must not reach the other.
    EXPECT_EQ(config.gamePace.turretStrengthMultiplier, 1);
    // Zero is a legal interval, so it must not be mistaken for a missing value. Other keys, such
    // as waveSpawnSpeed, refuse it.
    EXPECT_EQ(config.gameplay.reRollShowInterval, 0);
    ASSERT_EQ(config.shopBundles.size(), 1u);
    EXPECT_EQ(config.shopBundles[0].ID, "starter");
    EXPECT_EQ(config.shopBundles[0].showDuration, -1);
}

TEST(RemoteConfig, RefusesWhatCannotBePlayedAndNamesIt) {
    // Each complaint is the path to the bad value, down to the array index. Text that fails in the
    // JSON parser has no path yet, as with 1e999, which exceeds a double. 4294967297 is 2^32 + 1
    // and would become a plausible 1 if it were narrowed to 32 bits before the check. The
    // multiplier 0.04 shows that being positive is not always enough.
    const std::pair<const char*, const char*> cases[] = {
        {"", "not valid JSON"},
        {R"({"AdConfig": {)", "not valid JSON"},
        {"[]", "expected an object"},
        {R"({"AdConfig": 2})", "AdConfig"},
        {R"({"UltiConfig": {"enabled": 1}})", "UltiConfig.enabled"},
        {R"({"UltiConfig": {"fillEnemyCount": 0}})", "UltiConfig.fillEnemyCount"},
        {R"({"BalanceConfig": {"WaveCount": "20"}})", "BalanceConfig.WaveCount"},
        {R"({"BalanceConfig": {"WaveCount": 2.5}})", "BalanceConfig.WaveCount"},
        {R"({"BalanceConfig": {"WaveCount": 4294967297}})", "BalanceConfig.WaveCount"},
        {R"({"BalanceConfig": {"WaveCount": 0}})", "BalanceConfig.WaveCount"},
        {R"({"BalanceConfig": {"MaxEnemyCountAtOnce": -1}})", "BalanceConfig.MaxEnemyCountAtOnce"},
        {R"({"BalanceConfig": {"ExtraWaveMultiplier": -0.5}})", "BalanceConfig.ExtraWaveMultiplier"},
        {R"({"BalanceConfig": {"ChapterStrMultiplier": [1, null]}})", "ChapterStrMultiplier[1]"},
        {R"({"GamePaceConfig": {"waveSpawnSpeed": 0}})", "GamePaceConfig.waveSpawnSpeed"},
        {R"({"GamePaceConfig": {"waveSpawnSpeed": 1e999}})", "too large"},
        {R"({"GamePaceConfig": {"enemyCountMultiplier": 0.04}})", "GamePaceConfig.enemyCountMultiplier"},
        {R"({"ShopBundleConfig": [{"ID": 5}]})", "ShopBundleConfig[0].ID"},
    };
    for (const auto& [text, complaint] : cases) {
        // The exception type counts as well: a JSON library error that escaped unwrapped would
        // fail here.
        EXPECT_THAT([&] { ParseRemoteConfig(text, "test"); }, ThrowsMessage<LaunchError>(HasSubstr(complaint))) << text;
    }
}

// Loading the real file also proves that it passes the checks above.
TEST(RemoteConfig, TheStandardFileSwitchesUltimateAbilitiesOn) {
    EXPECT_TRUE(LoadRemoteConfig(files::ProgramFolder() / "config/standard.json").ulti.enabled);
}
