/*
 * Keeps lifetime counters in the preferences and passes milestones on to analytics. A counter has
 * no field of its own: its key is built from the enum member's name at each read and write, so
 * both sides must go through `KeyOf`. Currency gains arrive from `CurrencyManager::AddCurrency`,
 * and `ChapterCompleted` reads the counters back to report them with the finished chapter.
 */
#include "game/core/progress/EventManager.h"

#include <fmt/format.h>

#include "engine/math/Enum.h"
#include "engine/math/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Engine.h"
#include "game/combat/Player.h"
#include "game/core/RootManager.h"
#include "game/core/economy/Saturating.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"

using enum CurrencyType;

namespace {

/// A counter's key, written where it needs no memory of its own: pickups count with every coin.
using CounterKey = fmt::basic_memory_buffer<char, 64>;

CounterKey KeyOf(TolmoEventType eventType) {
    CounterKey key;
    fmt::format_to(std::back_inserter(key), "eventManager_{}", EnumName(eventType));
    return key;
}

// Extends the key of the `Currency` event, so gold is counted under `eventManager_Currency_Gold`.
// The longest, for `ChapterResource`, takes 37 of the buffer's 64 characters.
CounterKey KeyOf(CurrencyType currencyType) {
    CounterKey key = KeyOf(TolmoEventType::Currency);
    fmt::format_to(std::back_inserter(key), "_{}", EnumName(currencyType));
    return key;
}

// The view points into `key`. A temporary key lives to the end of the full expression, which is
// enough for passing the view straight to a call; a view kept longer would dangle.
std::string_view Text(const CounterKey& key) {
    return {key.data(), key.size()};
}

// Reads, adds and writes back through `AddToAmount`, so a full counter stays at the largest
// integer and does not wrap round to a negative one.
void Count(std::string_view key, int count) {
    auto& prefs = Service<Prefs>();
    prefs.SetInt(key, AddToAmount(prefs.GetInt(key), count));
}

AnalyticsHelper::ItemKind KindOf(CurrencyType currencyType) {
    using Kind = AnalyticsHelper::ItemKind;
    switch (currencyType) {
        case Gold: return Kind::SoftCurrency;
        case Premium: return Kind::HardCurrency;
        case Energy: return Kind::Energy;
        case WeaponEssence: return Kind::WeaponEssence;
        // The chapter resource has no analytics kind of its own and ends up here.
        default: return Kind::Consumable;
    }
}

/// How the player's weapon measures up to the chapter's enemies.
std::string DifficultyText() {
    constexpr float matchingDpsInFirstChapter = 60;
    const GameplayManager& run = *RootManager::gameplayManager;
    // Above 1 the weapon is ahead of the enemies, below 1 it lags: 120 damage per second against a
    // hit point multiplier of 2 gives 120 / (2 * 60), shown as 1.0. It reads the run and its
    // player, so both must exist when an event asks for this text.
    return FormatFixed(run.player->WeaponDps() / (run.EnemyChapterHpMultiplier() * matchingDpsInFirstChapter), 1);
}

}  // namespace

void EventManager::OnCreate() {
    RootManager::eventManager = this;
}

void EventManager::EventPerformed(TolmoEventType eventType) {
    Count(Text(KeyOf(eventType)), 1);
}

void EventManager::CurrencyEventPerformed(CurrencyType currencyType, int count) {
    // A total of what was ever gained: an addition that lowers the balance, as the cheat page makes, gains nothing.
    Count(Text(KeyOf(currencyType)), std::max(0, count));
}

// The plain `Currency` event and the counters per currency have separate keys, so this overload
// does not sum the currencies.
int EventManager::GetValueFor(TolmoEventType eventType) const {
    return Service<Prefs>().GetInt(Text(KeyOf(eventType)));
}

int EventManager::GetValueFor(CurrencyType currencyType) const {
    return Service<Prefs>().GetInt(Text(KeyOf(currencyType)));
}

void EventManager::TrackTransaction(CurrencyType currencyType, int count,
                                    AnalyticsHelper::CurrencyTransactionType source) {
    AnalyticsHelper::TrackCurrencyTransaction(count, "default", source, KindOf(currencyType));
}

void EventManager::FireEvent(const std::string& eventName, const std::string& paramName, int value) const {
    // The chapter is read at the moment of sending, so fire the event before moving on to another
    // one.
    AnalyticsHelper::TrackCustomEvent(eventName,
                                      {{paramName, value}, {"chapter", RootManager::levelManager->currentChapter}});
}

void EventManager::OnWaveStart() const {
    const int wave = RootManager::levelManager->GetEventLevelOfCurrentLevel();
    AnalyticsHelper::OnGameStarted(std::to_string(wave), {{"Difficulty", DifficultyText()}});
}

void EventManager::OnWaveEnd() const {
    // Shares its call with `ChapterCompleted`; the second argument tells them apart, 1 for a wave
    // and 0 for a chapter.
    AnalyticsHelper::OnGameFinished(true, 1);
}

void EventManager::ChapterCompleted() const {
    // Higher difficulties replay the chapter and send none of what follows.
    if (RootManager::levelManager->currentDifficulty > 1) return;
    using enum TolmoEventType;
    // These are totals over the player's whole history, not what this chapter added.
    const EventParameters totals{
        {"TotalTalentLevel", PlayerPreferences::Instance().playerData.talentLevel},
        {"TotalWeaponLevel", GetValueFor(WeaponLevelUp)},
        {"TotalWeaponRankUp", GetValueFor(WeaponRankUp)},
        {"TotalSalvage", GetValueFor(WeaponSalvage)},
        {"TotalCraft", GetValueFor(CraftPerformed)},
        {"TotalAutoCraft", GetValueFor(AutoCraftPerformed)},
        {"TotalChest", GetValueFor(ChestUnlocked)},
        {"TotalBossStart", GetValueFor(BossStarted)},
        {"TotalBossKill", GetValueFor(BossKilled)},
        {"TotalMissionComplete", GetValueFor(MissionCompleted)},
        {"TotalCollectGold", GetValueFor(Gold)},
        {"TotalCollectPremium", GetValueFor(Premium)},
        {"TotalCollectWeaponEssence", GetValueFor(WeaponEssence)},
        {"Difficulty", DifficultyText()},
    };
    for (CurrencyType currency : {Premium, Gold, WeaponEssence}) {
        // Makes up for the pickups that `AddCurrency` leaves unreported. The amount is the
        // lifetime counter, which also holds gains from other sources.
        TrackTransaction(currency, GetValueFor(currency), AnalyticsHelper::CurrencyTransactionType::Gameplay);
    }
    AnalyticsHelper::OnGameFinished(true, 0, totals);
}
