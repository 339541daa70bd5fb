#pragma once

#include <vector>

#include "game/core/economy/CurrencyType.h"

/// Saved by value: never reorder.
enum class QuestType {
    Login,
    KillEnemy,
    WeaponUpgrade,
    WeaponRankUp,
    Craft,
    CollectCurrency,
    PlayWave,
    TalentUp,
    KillSuperElite,
    WatchAd,
};

/// A mission and how far it has come.
struct GameQuest {
    QuestType questType = QuestType::Login;
    /// What to collect, for `CollectCurrency`.
    CurrencyType currencyType = CurrencyType::None;
    int progress = 0;
    int amount = 0;
    bool isRewardCollected = false;
    CurrencyType rewardType = CurrencyType::None;
    int rewardAmount = 0;

    bool IsCompleted() const { return progress >= amount; }

    static void Fields(auto& self, auto&& field) {
        field("questType", self.questType);
        field("currencyType", self.currencyType);
        field("progress", self.progress);
        field("amount", self.amount);
        field("isRewardCollected", self.isRewardCollected);
        field("rewardType", self.rewardType);
        field("rewardAmount", self.rewardAmount);
    }
    bool IsSound() const;
};

/// The saved record of the missions, held by `QuestManager`.
struct QuestsData {
    std::vector<GameQuest> dailyQuests;
    std::vector<GameQuest> weeklyQuests;

    static void Fields(auto& self, auto&& field) {
        field("dailyQuests", self.dailyQuests);
        field("weeklyQuests", self.weeklyQuests);
    }
};

/// The reward for logging in grows over the first few launches.
std::vector<GameQuest> DefaultDailyQuests(int launches);
std::vector<GameQuest> DefaultWeeklyQuests();
