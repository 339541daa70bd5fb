#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/core/progress/GameQuest.h"

/// Keeps the daily and weekly missions and counts their progress; the missions panel pays the rewards. A new UTC day
/// or week takes effect at the next launch. One of the managers.
class QuestManager : public Behaviour {
public:
    /// The claimed missions that the overall reward takes.
    static constexpr int OVERALL_REWARD_QUEST_AMOUNT = 20;
    static constexpr int OVERALL_QUEST_REWARD_AMOUNT = 200;

    /// Its missions keep their addresses for the whole launch.
    const std::shared_ptr<QuestsData> questData = std::make_shared<QuestsData>();
    int currentOverallRewardQuestCount = 0;

    void ActionPerformed(QuestType questType);
    void CurrencyCollected(CurrencyType currencyType, int amount);
    /// A mission's reward was claimed.
    void QuestCompleted();
    void ResetOverallQuestReward();
    void Save() const;

    static bool IsThereAnyRewardReadyQuestIn(const std::vector<GameQuest>& quests);
    /// Rich text. Throws for an unknown type of mission.
    static std::string GetQuestDescription(const GameQuest& quest);

private:
    void OnCreate() override;

    void Advance(QuestType questType, CurrencyType currencyType, int steps);
};
