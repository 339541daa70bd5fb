/*
 * Adds up the bonuses of the configured packages and pays their daily rewards into the balances.
 * The multipliers are worked out on the first frame and stay as they are until
 * `CalculateMultipliers` runs again, so a change to the configs needs another call. For the
 * payout, each package's days are counted from its own saved claim time, which moves to now as
 * they are counted; the sums then go through `CurrencyManager`.
 */
#include "game/core/economy/SubscriptionsManager.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/Engine.h"
#include "game/core/RootManager.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/economy/Saturating.h"
#include "game/ui/GUIManager.h"

namespace {

/// Makes the first payment cover one day.
constexpr double daysBeforeFirstClaim = 1.2;

std::string ClaimTimeKey(const std::string& productId) {
    return "daily_reward_obtain_time_" + productId;
}

}  // namespace

void SubscriptionsManager::OnCreate() {
    // The first instance stays registered, and a later one removes itself.
    if (RootManager::subscriptionManager) {
        Destroy(Ref<Behaviour>(this));
    } else {
        RootManager::subscriptionManager = this;
    }
}

void SubscriptionsManager::CalculateMultipliers() {
    // Starting afresh keeps a repeated call from stacking the bonuses.
    xpGainMultiplier = energyGainMultiplier = currencyMultiplier = 1;
    freeChapterUpgrade = 0;
    for (const SubscriptionConfigSO& package : subscriptionConfigs) {
        // Percents add up and do not compound: two packages of 10 give 1.2, not 1.21.
        xpGainMultiplier += package.XPGainMultiplier / 100;
        energyGainMultiplier += package.EnergyGainMultiplier / 100;
        currencyMultiplier += package.CurrencyMultiplier / 100;
        freeChapterUpgrade += package.freeChapterUpgrade;
    }
}

void SubscriptionsManager::AddDailyRewardsIfNecessary() {
    if (isDailyRewardsClaimed) return;

    DailyRewards total;
    std::vector<CurrencyAmount> shown;
    for (const SubscriptionConfigSO& package : subscriptionConfigs) {
        // This call already marks the days as claimed, so whatever it returns has to be paid out
        // below.
        const auto [diamonds, essence] = GetDailyRewardsFor(package);
        total = {AddToAmount(total.diamonds, diamonds), AddToAmount(total.essence, essence)};
        // The panel lists each package's share on its own, while the balance gets one sum per
        // currency.
        if (diamonds > 0) shown.push_back({CurrencyType::Premium, diamonds});
        if (essence > 0) shown.push_back({CurrencyType::WeaponEssence, essence});
    }
    // Leaves the flag unset, so a later call in the same launch looks again.
    if (total.diamonds <= 0 && total.essence <= 0) return;

    constexpr auto source = AnalyticsHelper::CurrencyTransactionType::Subscription;
    RootManager::currencyManager->AddCurrency(CurrencyType::Premium, total.diamonds, source);
    RootManager::currencyManager->AddCurrency(CurrencyType::WeaponEssence, total.essence, source);
    RootManager::uiManager->ShowObtainedPanel(shown);
    isDailyRewardsClaimed = true;
}

SubscriptionsManager::DailyRewards SubscriptionsManager::GetDailyRewardsFor(const SubscriptionConfigSO& product) {
    const DateTime lastClaim = GetLastDailyRewardObtainTimeFor(product.ProductID);
    const double days = (DateTime::UtcNow() - lastClaim).Days();
    // Also covers a clock that was set back. The saved time stays untouched, so waiting goes on
    // from the old claim.
    if (days <= 0) return {};
    SetLastDailyRewardObtainTimeFor(product.ProductID);
    return {ToInt(days * product.dailyBonusGems), ToInt(days * product.dailyBonusWeaponEssence)};
}

DateTime SubscriptionsManager::GetLastDailyRewardObtainTimeFor(const std::string& productId) {
    if (const auto saved = Service<Prefs>().GetDate(ClaimTimeKey(productId))) return *saved;
    // Now is saved but an earlier time is returned, so only this first call finds a day due.
    SetLastDailyRewardObtainTimeFor(productId);
    return DateTime::UtcNow() - TimeSpan::FromDays(daysBeforeFirstClaim);
}

void SubscriptionsManager::SetLastDailyRewardObtainTimeFor(const std::string& productId) {
    Service<Prefs>().SetDate(ClaimTimeKey(productId), DateTime::UtcNow());
}
