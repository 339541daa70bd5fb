/*
 * Checks what bonus packages grant: multipliers, a shorter energy gift time and daily diamonds and
 * essence. ReturnAfterDays relaunches the game, swaps in the fixture's packages, recalculates the
 * multipliers and claims the rewards, in that order. The save carries over between its calls, so
 * the pairs it returns are running balances, not single payments.
 */
#include "content/core/EconomyManagers.h"
#include "game/core/CoreTest.h"

namespace {

class BonusPackageTest : public CoreTest {
protected:
    static SubscriptionsManager& Packages() { return *RootManager::subscriptionManager; }

    /// Launches that many days later with the fixture's packages, and gives the diamonds and essence owned then.
    std::pair<int, int> ReturnAfterDays(double days) {
        Restart(days * secondsPerDay);
        // The shipped game has no packages, so they must be in place before the multipliers and
        // rewards are worked out from them.
        Packages().subscriptionConfigs = ReadBonusPackages(files::ProgramFolder() / "fixtures/bonus-packages.json");
        Packages().CalculateMultipliers();
        Packages().AddDailyRewardsIfNecessary();
        return {Wallet().GetCurrency(CurrencyType::Premium), Wallet().GetCurrency(CurrencyType::WeaponEssence)};
    }
};

TEST_F(BonusPackageTest, TheGameShipsWithNone) {
    Launch();
    Packages().AddDailyRewardsIfNecessary();
    EXPECT_EQ(Packages().xpGainMultiplier, 1);
    EXPECT_EQ(Content().ENERGY_GIFT_TIME(), 300);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Premium), 0);
}

TEST_F(BonusPackageTest, BonusesAddUp) {
    ReturnAfterDays(0);
    EXPECT_FLOAT_EQ(Packages().xpGainMultiplier, 2);
    EXPECT_FLOAT_EQ(Packages().currencyMultiplier, 1.5f);
    EXPECT_EQ(Packages().freeChapterUpgrade, 3);
    EXPECT_EQ(Content().ENERGY_GIFT_TIME(), 100);
}

TEST_F(BonusPackageTest, WholeDaysArePaidOncePerLaunch) {
    EXPECT_EQ(ReturnAfterDays(0), std::pair(11, 1));
    // Of 2.9 days two are paid, 2 * 11 diamonds and 2 * 1 essence, and the remaining 0.9 is
    // dropped.
    EXPECT_EQ(ReturnAfterDays(2.9), std::pair(33, 3));
    // A claim that pays nothing leaves the claim time alone: 0.6 days pay nothing, but the next
    // 0.6 make 1.2 and pay one day.
    EXPECT_EQ(ReturnAfterDays(0.6), std::pair(33, 3));
    EXPECT_EQ(ReturnAfterDays(0.6), std::pair(44, 4));

    // Two more days pass without a relaunch, so this claim pays nothing.
    game.clock.ShiftUtc(2 * secondsPerDay);
    Packages().AddDailyRewardsIfNecessary();
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Premium), 44);
}

TEST_F(BonusPackageTest, ADamagedClaimTimePaysOneDay) {
    Put("daily_reward_obtain_time_plain", "");
    // Forty nines fit no 64-bit integer.
    Put("daily_reward_obtain_time_rich", std::string(40, '9'));
    EXPECT_EQ(ReturnAfterDays(0), std::pair(11, 1));
    // The first claim stored a usable time, so a relaunch with no time passed does not pay again.
    EXPECT_EQ(ReturnAfterDays(0), std::pair(11, 1));
}

TEST_F(BonusPackageTest, ASecondManagerRemovesItself) {
    Launch();
    const Ref first = Packages();
    const Ref second = CreateNode("Intruder").Add<SubscriptionsManager>();
    // The removal takes effect within a frame, after which the Ref to the second manager reads as
    // empty.
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(RootManager::subscriptionManager, first);
}

}  // namespace
