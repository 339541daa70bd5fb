#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The tuning values that can be changed without a new build. Record and field names are the configuration file's keys.
// "Fs" is a full-screen ad, "Rv" a rewarded video.
namespace Quarro::Configs {

struct BalanceConfig {
    float ExtraChapterMultiplier = 0.5f;
    float ExtraWaveMultiplier = 0.3f;
    float EasyHardnessGrowthRate = 5;
    float HardHardnessGrowthRate = 11;
    float playerSoldierStrengthMultiplier = 1;
    float turretStrengthMultiplier = 1;
    int WaveCount = 30;
    std::vector<float> ChapterStrMultiplier = {1, 2.1f, 4.3f, 6, 7.5f, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60};
    int BaseEnemyCount = 20;
    int MaxSpawnEnemyCount = 300;
    int MaxEnemyCountAtOnce = 60;
    float HealthMultiplier = 1;
    float NonTutorialChapterHealthMultiplier = 1;
    float DamageMultiplier = 1;
    float SpeedMultiplier = 1;
};

struct GameplayConfig {
    bool isReviveActive = true;
    bool isReRollRvActive = true;
    int reRollShowInterval = 1;
    int doubleResourcesPopUpMinDisplayChapter = 2;
    bool isPiggyBankActive = false;
    int piggyBankFullCoinAmount = 2000;
    bool isPlinkoActive = true;
    float bossHpMultiplier = 1;
    bool isExtraCoinsAtChapterSuccessActive = false;
    bool isDoubleCoinsAtChapterFailActive = false;
};

struct GameFlowConfig {
    bool isInfiniteWaveActive = false;
    bool isAutoLootActive = true;
    /// Minutes; 0 or less lasts for the rest of the wave.
    int autoLootDuration = 5;
    float bonusRvChance = 0.35f;
    float tutorialChapterPriceMultiplier = 1;
    float nonTutorialChapterPriceMultiplier = 1.35f;
    int autoLootShowAfterSeconds = 30;
    int piggyBankShowAfterSeconds = 30;
    float upgradeCountMultiplier = 1;
    /// Seconds between interstitials; 0 or less shows none.
    int infiniteWaveFsInterval = -1;
};

struct AdConfig {
    int fsWaveInterval = 2;
    int fsFirstInstallProtectionMinutes = 10;
    int doubleResourceWaveInterval = 1;
};

struct UltiConfig {
    bool enabled = false;
    int fillEnemyCount = 55;
};

struct EconomyConfig {
    float goldDropChanceMultiplier = 1;
    float premiumCurrencyDropChanceMultiplier = 1;
    float weaponEssenceDropChanceMultiplier = 1;
    float lootDropChanceMultiplier = 1;
};

struct GamePaceConfig {
    float playerSoldierStrengthMultiplier = 1;
    float turretStrengthMultiplier = 1;
    float playerAttackSpeedMultiplier = 1;
    float waveSpawnSpeed = 1;
    float enemyCountMultiplier = 1;
};

}  // namespace Quarro::Configs

struct ShopBundleConfig {
    std::string ID;
    bool IsEnabled = false;
    bool IsMultiple = false;
    /// Hours.
    int showDuration = -1;
    int hideDuration = -1;
};

/// Every record that the publisher can set.
struct RemoteConfig {
    Quarro::Configs::BalanceConfig balance;
    Quarro::Configs::GameplayConfig gameplay;
    Quarro::Configs::GameFlowConfig gameFlow;
    Quarro::Configs::AdConfig ads;
    Quarro::Configs::UltiConfig ulti;
    Quarro::Configs::EconomyConfig economy;
    Quarro::Configs::GamePaceConfig gamePace;
    std::vector<ShopBundleConfig> shopBundles;
};

/// Reads `{"UltiConfig": {"enabled": true}}`. What is absent keeps its default and unknown keys are ignored. A value of
/// the wrong type, or one the game cannot be played with, throws a `LaunchError` that names `source` and the value.
RemoteConfig ParseRemoteConfig(std::string_view text, const std::string& source);

/// The same for a file, which must exist.
RemoteConfig LoadRemoteConfig(const std::filesystem::path& file);
