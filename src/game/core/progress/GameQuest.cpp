/*
 * Builds the default daily and weekly quests and checks whether a quest's values make sense.
 * `Perform` fills in what all quests share, and `Collect` adds the currency to be gathered.
 */
#include "game/core/progress/GameQuest.h"

#include "engine/math/Enum.h"
#include "engine/math/Scalar.h"

using enum CurrencyType;
using enum QuestType;

namespace {

GameQuest Perform(QuestType type, int times, CurrencyAmount reward) {
    return {.questType = type, .amount = times, .rewardType = reward.type, .rewardAmount = reward.amount};
}

GameQuest Collect(CurrencyType currency, int amount, int reward) {
    // The reward is paid in the same currency that is collected.
    GameQuest quest = Perform(CollectCurrency, amount, {currency, reward});
    quest.currencyType = currency;
    return quest;
}

bool IsCurrency(CurrencyType type) {
    // `None` is a proper member of the enum, so it has to be ruled out separately.
    return IsEnumMember(type) && type != None;
}

}  // namespace

bool GameQuest::IsSound() const {
    // `currencyType` matters only to collecting quests; the others leave it unset and must still
    // pass. A target of 0 is refused.
    return IsEnumMember(questType) && (questType != CollectCurrency || IsCurrency(currencyType)) &&
           IsCurrency(rewardType) && progress >= 0 && amount > 0 && rewardAmount >= 0;
}

std::vector<GameQuest> DefaultDailyQuests(int launches) {
    // Grows with the launches up to a cap: 0 gives 100, 2 give 500, and 5 would give 1100 but stop
    // at 1000. The factor is a double, so a huge launch count cannot overflow.
    GameQuest login = Perform(Login, 1, {Gold, std::min(1000, ToInt(100 + 200.0 * launches))});
    // Being there is the whole task, so this quest starts out complete.
    login.progress = login.amount;
    return {
        login,
        Perform(KillEnemy, 1000, {Gold, 1500}),
        Perform(WeaponUpgrade, 1, {Gold, 1000}),
        Perform(PlayWave, 10, {Premium, 20}),
        Perform(KillSuperElite, 1, {WeaponEssence, 5}),
        Perform(WatchAd, 5, {WeaponEssence, 5}),
        Collect(Gold, 10'000, 1500),
        Collect(Premium, 30, 10),
    };
}

// Unlike the daily list, none of these starts with progress.
std::vector<GameQuest> DefaultWeeklyQuests() {
    return {
        Perform(KillEnemy, 10'000, {WeaponEssence, 15}),
        Perform(WeaponUpgrade, 20, {Premium, 50}),
        Perform(WeaponRankUp, 1, {WeaponEssence, 5}),
        Perform(Craft, 10, {Premium, 50}),
        Perform(PlayWave, 50, {Premium, 50}),
        Perform(TalentUp, 5, {Premium, 50}),
        Perform(WatchAd, 40, {WeaponEssence, 25}),
        Collect(Gold, 100'000, 10'000),
        Collect(Premium, 200, 40),
        Collect(WeaponEssence, 200, 20),
        Perform(KillSuperElite, 5, {WeaponEssence, 20}),
    };
}
