/*
 * Loads the saved missions at creation, replaces the daily or weekly list when its period has
 * changed, and then counts game events towards them. Both kinds of event end in `Advance`, which
 * walks the two lists and saves if something moved. The missions and the count of claimed ones lie
 * under separate keys but are written together by `Save`. The date of each reset is kept apart
 * from both.
 */
#include "game/core/progress/QuestManager.h"

#include "engine/prefs/Record.h"
#include "game/core/RootManager.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/economy/Saturating.h"
#include "publisher/Publisher.h"

namespace {

constexpr std::string_view questsKey = "MISSIONS";
constexpr std::string_view dailyDateKey = "MISSIONS_DAILY_DATE";
constexpr std::string_view weeklyDateKey = "MISSIONS_WEEKLY_DATE";
constexpr std::string_view overallCountKey = "OVERALL_REWARD_QUEST_AMOUNT";

/// Whether the day or week is another than at the reset saved under `key`; if so, the reset is saved as now.
bool BeginsNewPeriod(std::string_view key, int (DateTime::*periodOf)() const) {
    auto& prefs = Service<Prefs>();
    const DateTime now = DateTime::UtcNow();
    // There is no date before the first reset, and that counts as a new period.
    const std::optional<DateTime> lastReset = prefs.GetDate(key);
    if (lastReset && std::invoke(periodOf, *lastReset) == std::invoke(periodOf, now)) return false;
    prefs.SetDate(key, now);
    return true;
}

}  // namespace

void QuestManager::OnCreate() {
    RootManager::questManager = this;

    *questData = LoadRecord<QuestsData>(questsKey).value_or(QuestsData());
    // The period check stands first so that its date is saved even when the list is empty. The
    // second test fills the list when no record could be loaded on a day that was already reset.
    if (BeginsNewPeriod(dailyDateKey, &DateTime::DayOfYear) || questData->dailyQuests.empty()) {
        const auto& publisher = Service<Publisher>();
        // Until the publisher is ready its launch count is not asked for, and the player gets the
        // missions of a first launch.
        questData->dailyQuests = DefaultDailyQuests(publisher.IsInitFinished() ? publisher.LaunchCount() : 1);
    }
    if (BeginsNewPeriod(weeklyDateKey, &DateTime::IsoWeek) || questData->weeklyQuests.empty()) {
        questData->weeklyQuests = DefaultWeeklyQuests();
    }
    // Keeps a saved count that is out of range from reaching the rest of the game: 25 becomes 20.
    currentOverallRewardQuestCount =
        std::clamp(Service<Prefs>().GetInt(overallCountKey), 0, OVERALL_REWARD_QUEST_AMOUNT);
    // The reset dates are already stored by now. Without this save, a game closed before any
    // progress would load the old missions next time, under the new date.
    Save();
}

void QuestManager::ActionPerformed(QuestType questType) {
    Advance(questType, CurrencyType::None, 1);
}

void QuestManager::CurrencyCollected(CurrencyType currencyType, int amount) {
    Advance(QuestType::CollectCurrency, currencyType, amount);
}

void QuestManager::Advance(QuestType questType, CurrencyType currencyType, int steps) {
    bool hasChanged = false;
    for (auto* quests : {&questData->dailyQuests, &questData->weeklyQuests}) {
        for (GameQuest& quest : *quests) {
            // Both the type and the currency must match, so a mission that collects no currency
            // has to keep `None` to be counted by `ActionPerformed`. Completed missions are left
            // alone.
            if (quest.questType != questType || quest.currencyType != currencyType || quest.IsCompleted()) continue;
            // Progress stops at the goal: 95 of 100 with 20 more steps becomes 100, not 115.
            quest.progress = std::min(quest.amount, AddToAmount(quest.progress, steps));
            hasChanged = true;
        }
    }
    if (hasChanged) Save();
}

void QuestManager::QuestCompleted() {
    // Claims beyond the goal are not carried over to the next overall reward. The save follows
    // even then, since it writes the missions too.
    if (currentOverallRewardQuestCount < OVERALL_REWARD_QUEST_AMOUNT) ++currentOverallRewardQuestCount;
    Save();
}

void QuestManager::ResetOverallQuestReward() {
    currentOverallRewardQuestCount = 0;
    Save();
}

void QuestManager::Save() const {
    SaveRecord(questsKey, questData);
    Service<Prefs>().SetInt(overallCountKey, currentOverallRewardQuestCount);
}

bool QuestManager::IsThereAnyRewardReadyQuestIn(const std::vector<GameQuest>& quests) {
    return std::ranges::any_of(quests,
                               [](const GameQuest& quest) { return quest.IsCompleted() && !quest.isRewardCollected; });
}

std::string QuestManager::GetQuestDescription(const GameQuest& quest) {
    const int count = quest.amount;
    const bool isOne = count == 1;
    switch (quest.questType) {
        using enum QuestType;
        case Login: return isOne ? "Login today" : fmt::format("Login {} times", count);
        case KillEnemy: return fmt::format("Kill {} enemies", count);
        case WeaponUpgrade: return isOne ? "Upgrade a weapon" : fmt::format("Upgrade a weapon {} times", count);
        case WeaponRankUp: return isOne ? "Rank up a weapon" : fmt::format("Rank Up a weapon {} times", count);
        case Craft: return isOne ? "Craft an equipment" : fmt::format("Craft {} equipments", count);
        case PlayWave: return fmt::format("Survive {} waves", count);
        case TalentUp: return isOne ? "Unlock a new talent" : fmt::format("Unlock {} new talents", count);
        case KillSuperElite: return fmt::format("Kill {} super elite enemies", count);
        case WatchAd: return fmt::format("Watch {} ads", count);
        case CollectCurrency:
            // A currency without data leaves the switch and ends in the throw below, like an
            // unknown type.
            if (const auto* currency = RootManager::currencyManager->GetCurrencyData(quest.currencyType)) {
                return fmt::format("Collect {} {}", currency->InlineIcon(), count);
            }
    }
    throw std::out_of_range("questType");
}
