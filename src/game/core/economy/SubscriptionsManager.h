#pragma once

#include <string>
#include <vector>

#include "engine/math/DateTime.h"
#include "engine/scene/Behaviour.h"

/// A bonus package. The three multipliers are extra percents.
struct SubscriptionConfigSO {
    std::string SubscriptionID;
    /// Ends the key of its saved claim time.
    std::string ProductID;
    float CurrencyMultiplier = 10;
    float XPGainMultiplier = 15;
    float EnergyGainMultiplier = 50;
    int freeChapterUpgrade = 1;
    int dailyBonusGems = 1;
    int dailyBonusWeaponEssence = 1;
};

/// Sums the bonus packages, all of which are in force for every player, and pays their daily rewards. One of the
/// managers.
class SubscriptionsManager : public Behaviour {
public:
    struct DailyRewards {
        int diamonds = 0;
        int essence = 0;
    };

    std::vector<SubscriptionConfigSO> subscriptionConfigs;

    float xpGainMultiplier = 1;
    float energyGainMultiplier = 1;
    float currencyMultiplier = 1;
    int freeChapterUpgrade = 0;
    /// Since this launch.
    bool isDailyRewardsClaimed = false;

    void CalculateMultipliers();
    /// Pays and shows what is due, at most once a launch.
    void AddDailyRewardsIfNecessary();

private:
    void OnCreate() override;
    void OnFirstFrame() override { CalculateMultipliers(); }

    /// For each whole day since the last claim. Any that are due count as claimed from now on.
    static DailyRewards GetDailyRewardsFor(const SubscriptionConfigSO& product);
    static DateTime GetLastDailyRewardObtainTimeFor(const std::string& productId);
    static void SetLastDailyRewardObtainTimeFor(const std::string& productId);
};
