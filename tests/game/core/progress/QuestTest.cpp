/*
 * Checks the daily and weekly missions through the quest manager: actions and collected currency
 * raise the progress in both lists, and a launch decides by the saved dates whether a list starts
 * again. Most tests therefore act, restart and only then read.
 */
#include "game/core/CoreTest.h"

using enum QuestType;

namespace {

class QuestTest : public CoreTest {
protected:
    // Both lists are looked up anew on each call, so that a read after a Restart sees the
    // relaunched game's missions.
    static std::vector<GameQuest>& Daily() { return Quests().questData->dailyQuests; }
    static std::vector<GameQuest>& Weekly() { return Quests().questData->weeklyQuests; }

    /// Kills one enemy, comes back that much later, and gives the daily and the weekly count of kills.
    std::pair<int, int> KillAndReturnAfterDays(double days) {
        // The kill comes before the restart, so a list that resets at the launch loses this kill
        // as well.
        Quests().ActionPerformed(KillEnemy);
        Restart(days * secondsPerDay);
        return {Daily().at(1).progress, Weekly().at(0).progress};
    }
};

TEST_F(QuestTest, AFirstLaunchDealsTheMissionsWithTheLoginReady) {
    Launch();
    // Compares the text and not the parsed values, so the order of the saved fields counts too.
    EXPECT_EQ(
        SavedJson("MISSIONS")["dailyQuests"][0].dump(),
        R"({"questType":0,"currencyType":0,"progress":1,"amount":1,"isRewardCollected":false,"rewardType":1,"rewardAmount":300})");
    EXPECT_EQ(std::pair(Daily().size(), Weekly().size()), std::pair(8ul, 11ul));
    EXPECT_TRUE(QuestManager::IsThereAnyRewardReadyQuestIn(Daily()));
    Daily()[0].isRewardCollected = true;
    EXPECT_FALSE(QuestManager::IsThereAnyRewardReadyQuestIn(Daily()));

    // The login reward grows with the days: 300 on the first, 500 on the second, 1000 for the
    // argument 5.
    Restart(secondsPerDay);
    EXPECT_EQ(Daily()[0].rewardAmount, 500);
    EXPECT_EQ(DefaultDailyQuests(5)[0].rewardAmount, 1000);
}

TEST_F(QuestTest, DaysAndWeeksResetTheirOwnLists) {
    Launch();  // On a Wednesday.
    // The shifts add up from the first launch: 0.4 days is still Wednesday, 0.6 is Thursday, 3.6
    // is Sunday and 4.6 is Monday, where the week begins again and the weekly count falls to 0.
    EXPECT_EQ(KillAndReturnAfterDays(0.4), std::pair(1, 1));
    EXPECT_EQ(KillAndReturnAfterDays(0.2), std::pair(0, 2));
    EXPECT_EQ(KillAndReturnAfterDays(3), std::pair(0, 3));
    EXPECT_EQ(KillAndReturnAfterDays(1), std::pair(0, 0));

    // A stored date of 25 digits is beyond any 64-bit integer; it restarts the weekly list, while
    // the daily one keeps its new kill.
    Put("MISSIONS_WEEKLY_DATE", std::string(25, '7'));
    EXPECT_EQ(KillAndReturnAfterDays(0), std::pair(1, 0));
}

TEST_F(QuestTest, ProgressStopsAtTheTarget) {
    Launch();
    // 9800 and 600 make 10,400: the daily mission stops at its target of 10,000, while the weekly
    // one has room for it all.
    Quests().CurrencyCollected(CurrencyType::Gold, 9800);
    Quests().CurrencyCollected(CurrencyType::Gold, 600);
    Quests().ActionPerformed(WeaponUpgrade);
    Quests().ActionPerformed(WeaponUpgrade);
    // One more than the overall reward counts, so the saved number must stop at 20.
    for (int i = 0; i < 21; ++i) Quests().QuestCompleted();

    Restart();
    EXPECT_EQ(std::pair(Daily()[6].progress, Weekly()[7].progress), std::pair(10'000, 10'400));
    EXPECT_EQ(std::pair(Daily()[2].progress, Weekly()[1].progress), std::pair(1, 2));
    EXPECT_EQ(Saved<int>("OVERALL_REWARD_QUEST_AMOUNT"), 20);
    Quests().ResetOverallQuestReward();
    EXPECT_EQ(Saved<int>("OVERALL_REWARD_QUEST_AMOUNT"), 0);
}

TEST_F(QuestTest, DescriptionsFollowTheAmountAndShowTheCurrency) {
    Launch();
    const std::tuple<QuestType, int, std::string> texts[] = {
        {Login, 1, "Login today"},
        {Login, 3, "Login 3 times"},
        {KillEnemy, 1, "Kill 1 enemies"},
        {WeaponRankUp, 1, "Rank up a weapon"},
        {WeaponRankUp, 4, "Rank Up a weapon 4 times"},
        {Craft, 1, "Craft an equipment"},
        {TalentUp, 1, "Unlock a new talent"},
        {TalentUp, 2, "Unlock 2 new talents"},
        {WatchAd, 1, "Watch 1 ads"},
    };
    for (const auto& [type, amount, text] : texts) {
        EXPECT_EQ(QuestManager::GetQuestDescription({.questType = type, .amount = amount}), text);
    }
    EXPECT_EQ(QuestManager::GetQuestDescription(Weekly()[3]), "Craft 10 equipments");
    EXPECT_EQ(QuestManager::GetQuestDescription(Daily()[7]), R"(Collect <sprite="diamond" index=0> 30)");
    // A type without a description throws instead of giving an empty text.
    EXPECT_THROW(QuestManager::GetQuestDescription({.questType = QuestType(10)}), std::out_of_range);
}

}  // namespace
