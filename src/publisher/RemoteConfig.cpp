/*
 * Reads the game's configuration from JSON and checks it before it is used. `LoadRemoteConfig`
 * hands a file's text to `ParseRemoteConfig`, which parses it, fills the records by name and then
 * checks that the first wave has an enemy. A record or field that the text leaves out keeps the
 * value its struct starts with, and names that nobody asks for are passed over. Malformed JSON,
 * numbers out of range and asset errors all leave as a `LaunchError`.
 */
#include "publisher/RemoteConfig.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetValue.h"
#include "platform/Files.h"
#include "platform/LaunchError.h"

using namespace Quarro::Configs;

namespace {

/// Limits are set where the game would divide by the value, or where a wave could never end.
enum class Limit { None, NotNegative, AboveZero };

// The limit counts for int and float alone; for other types, such as bool, it has no effect. 0
// passes `NotNegative` but not `AboveZero`.
template <class T>
void ReadValue(const AssetValue& source, T& value, Limit limit) {
    // The conversion comes first, so that the limit judges the number the game will use.
    value = source.As<T>();
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
        if (limit == Limit::AboveZero && value <= 0) source.Fail("must be above 0");
        if (limit == Limit::NotNegative && value < 0) source.Fail("must not be below 0");
    }
}

// A list replaces the initial values as a whole instead of adding to them. The limit holds for
// each item, so an empty list passes under any limit.
void ReadValue(const AssetValue& source, std::vector<float>& values, Limit limit) {
    values.clear();
    for (const AssetValue& item : source.Items()) ReadValue(item, values.emplace_back(), limit);
}

// One record, read field by field. The constructor refuses anything but an object, so `Read` can
// look up names without checking that again.
class Fields {
public:
    explicit Fields(AssetValue record) : record(std::move(record)) {
        // The parameter of the same name has been moved from, so the check must use the member.
        if (!this->record.IsObject()) this->record.Fail("expected an object");
    }

    template <class T>
    void Read(std::string_view name, T& value, Limit limit = Limit::None) const {
        // A missing field leaves `value` untouched, which is how the initial values of the records
        // survive.
        if (record.Has(name)) ReadValue(record[name], value, limit);
    }

private:
    AssetValue record;
};

// There is one such overload for each record type, and the strings are the keys in the JSON. A
// missing key is no error, so a misspelt one here would go unnoticed and its field would never
// change.
void Read(const Fields& fields, BalanceConfig& record) {
    fields.Read("ExtraChapterMultiplier", record.ExtraChapterMultiplier, Limit::NotNegative);
    fields.Read("ExtraWaveMultiplier", record.ExtraWaveMultiplier, Limit::NotNegative);
    fields.Read("EasyHardnessGrowthRate", record.EasyHardnessGrowthRate);
    fields.Read("HardHardnessGrowthRate", record.HardHardnessGrowthRate);
    fields.Read("playerSoldierStrengthMultiplier", record.playerSoldierStrengthMultiplier);
    fields.Read("turretStrengthMultiplier", record.turretStrengthMultiplier);
    fields.Read("WaveCount", record.WaveCount, Limit::AboveZero);
    fields.Read("ChapterStrMultiplier", record.ChapterStrMultiplier, Limit::AboveZero);
    // This count and the next are factors of the first wave's quota in `RequireEnemies`, so
    // neither may be 0.
    fields.Read("BaseEnemyCount", record.BaseEnemyCount, Limit::AboveZero);
    fields.Read("MaxSpawnEnemyCount", record.MaxSpawnEnemyCount, Limit::AboveZero);
    fields.Read("MaxEnemyCountAtOnce", record.MaxEnemyCountAtOnce, Limit::AboveZero);
    fields.Read("HealthMultiplier", record.HealthMultiplier, Limit::AboveZero);
    fields.Read("NonTutorialChapterHealthMultiplier", record.NonTutorialChapterHealthMultiplier, Limit::AboveZero);
    // Without a limit, as for damage and speed, 0 and negative numbers pass.
    fields.Read("DamageMultiplier", record.DamageMultiplier);
    fields.Read("SpeedMultiplier", record.SpeedMultiplier);
}

void Read(const Fields& fields, GameplayConfig& record) {
    fields.Read("isReviveActive", record.isReviveActive);
    fields.Read("isReRollRvActive", record.isReRollRvActive);
    fields.Read("reRollShowInterval", record.reRollShowInterval);
    fields.Read("doubleResourcesPopUpMinDisplayChapter", record.doubleResourcesPopUpMinDisplayChapter);
    fields.Read("isPiggyBankActive", record.isPiggyBankActive);
    // The one number in this record with a limit; the intervals and multipliers around it are
    // taken as they come.
    fields.Read("piggyBankFullCoinAmount", record.piggyBankFullCoinAmount, Limit::AboveZero);
    fields.Read("isPlinkoActive", record.isPlinkoActive);
    fields.Read("bossHpMultiplier", record.bossHpMultiplier);
    fields.Read("isExtraCoinsAtChapterSuccessActive", record.isExtraCoinsAtChapterSuccessActive);
    fields.Read("isDoubleCoinsAtChapterFailActive", record.isDoubleCoinsAtChapterFailActive);
}

void Read(const Fields& fields, GameFlowConfig& record) {
    fields.Read("isInfiniteWaveActive", record.isInfiniteWaveActive);
    fields.Read("isAutoLootActive", record.isAutoLootActive);
    fields.Read("autoLootDuration", record.autoLootDuration);
    fields.Read("bonusRvChance", record.bonusRvChance);
    fields.Read("tutorialChapterPriceMultiplier", record.tutorialChapterPriceMultiplier);
    fields.Read("nonTutorialChapterPriceMultiplier", record.nonTutorialChapterPriceMultiplier);
    fields.Read("autoLootShowAfterSeconds", record.autoLootShowAfterSeconds);
    fields.Read("piggyBankShowAfterSeconds", record.piggyBankShowAfterSeconds);
    // The other numbers of this record, its durations and intervals included, may be 0 or
    // negative.
    fields.Read("upgradeCountMultiplier", record.upgradeCountMultiplier, Limit::AboveZero);
    fields.Read("infiniteWaveFsInterval", record.infiniteWaveFsInterval);
}

void Read(const Fields& fields, AdConfig& record) {
    fields.Read("fsWaveInterval", record.fsWaveInterval);
    fields.Read("fsFirstInstallProtectionMinutes", record.fsFirstInstallProtectionMinutes);
    fields.Read("doubleResourceWaveInterval", record.doubleResourceWaveInterval);
}

void Read(const Fields& fields, UltiConfig& record) {
    fields.Read("enabled", record.enabled);
    fields.Read("fillEnemyCount", record.fillEnemyCount, Limit::AboveZero);
}

// These multipliers have no upper or lower bound here, so code that uses them must cope with 0,
// negative and large values.
void Read(const Fields& fields, EconomyConfig& record) {
    fields.Read("goldDropChanceMultiplier", record.goldDropChanceMultiplier);
    fields.Read("premiumCurrencyDropChanceMultiplier", record.premiumCurrencyDropChanceMultiplier);
    fields.Read("weaponEssenceDropChanceMultiplier", record.weaponEssenceDropChanceMultiplier);
    fields.Read("lootDropChanceMultiplier", record.lootDropChanceMultiplier);
}

void Read(const Fields& fields, GamePaceConfig& record) {
    // `BalanceConfig` has two fields of the same names. The records are read separately, so
    // setting one leaves the other as it was.
    fields.Read("playerSoldierStrengthMultiplier", record.playerSoldierStrengthMultiplier);
    fields.Read("turretStrengthMultiplier", record.turretStrengthMultiplier);
    fields.Read("playerAttackSpeedMultiplier", record.playerAttackSpeedMultiplier, Limit::AboveZero);
    fields.Read("waveSpawnSpeed", record.waveSpawnSpeed, Limit::AboveZero);
    // Being above 0 is not enough for this one: `RequireEnemies` checks it again together with the
    // enemy counts.
    fields.Read("enemyCountMultiplier", record.enemyCountMultiplier, Limit::AboveZero);
}

// No field is required, not even `ID`: an empty object still gives a bundle, with its initial
// values.
void Read(const Fields& fields, ShopBundleConfig& record) {
    fields.Read("ID", record.ID);
    fields.Read("IsEnabled", record.IsEnabled);
    fields.Read("IsMultiple", record.IsMultiple);
    fields.Read("showDuration", record.showDuration);
    fields.Read("hideDuration", record.hideDuration);
}

RemoteConfig ReadRecords(const Json& json, const std::string& source) {
    const auto find = [&](const std::string& name) -> std::optional<AssetValue> {
        if (!json.contains(name)) return std::nullopt;
        // The record's name goes along with the source, to tell an error in one record from an
        // error in another.
        return AssetValue(json[name], source + ": " + name);
    };
    // The type of `record` picks the overload of `Read`, so a new record needs its own overload
    // and a line below.
    const auto read = [&](const std::string& name, auto& record) {
        if (const auto value = find(name)) Read(Fields(*value), record);
    };

    RemoteConfig config;
    read("BalanceConfig", config.balance);
    read("GameplayConfig", config.gameplay);
    read("GameFlowConfig", config.gameFlow);
    read("AdConfig", config.ads);
    read("UltiConfig", config.ulti);
    read("EconomyConfig", config.economy);
    read("GamePaceConfig", config.gamePace);
    // A null list counts as no bundles, whereas for the single records above `Fields` refuses a
    // null.
    if (const auto bundles = find("ShopBundleConfig"); bundles && !bundles->Raw().is_null()) {
        // Each item gets its own entry, even when it is disabled or repeats an `ID`.
        for (const AssetValue& bundle : bundles->Items()) Read(Fields(bundle), config.shopBundles.emplace_back());
    }
    return config;
}

/// Each factor may be sound while their product, the first wave's quota, is cut to nothing.
void RequireEnemies(const RemoteConfig& config, const std::string& source) {
    // With 5 and 8 enemies the smaller, 5, counts: a multiplier of 0.5 gives 2.5 and passes, while
    // 0.1 gives 0.5 and is refused.
    const int firstWave = std::min(config.balance.BaseEnemyCount, config.balance.MaxSpawnEnemyCount);
    if (static_cast<float>(firstWave) * config.gamePace.enemyCountMultiplier >= 1) return;
    throw LaunchError(source + ": GamePaceConfig.enemyCountMultiplier: leaves the first wave without enemies");
}

}  // namespace

RemoteConfig ParseRemoteConfig(std::string_view text, const std::string& source) {
    try {
        // Unlike the reading of the launch file, this parse throws on bad text, which the handlers
        // below turn into a launch error.
        const Json json = Json::parse(text);
        if (!json.is_object()) throw LaunchError(source + ": expected an object of configuration records");
        RemoteConfig config = ReadRecords(json, source);
        // Must follow the reading of all records, since the factors come from two of them and
        // either may have kept its initial values.
        RequireEnemies(config, source);
        return config;
    } catch (const Json::parse_error& error) {
        throw LaunchError(fmt::format("{}: not valid JSON (at byte {})", source, error.byte));
    } catch (const Json::out_of_range&) {
        // The parser throws this for a number beyond the range of a double, such as 1e999.
        throw LaunchError(source + ": holds a number that is too large");
    } catch (const AssetError& error) {
        throw LaunchError(error.what());
    }
}

// The path serves as the source in the messages. An empty file counts as read and then fails as
// invalid JSON, not as unreadable.
RemoteConfig LoadRemoteConfig(const std::filesystem::path& file) {
    const std::optional<std::string> text = files::Read(file);
    if (!text) throw LaunchError("cannot read the configuration file " + file.string());
    return ParseRemoteConfig(*text, file.string());
}
