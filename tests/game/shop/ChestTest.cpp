/*
 * Drives chests through the real screen: a test sets the saved countdown or the balance, opens
 * chests by tapping, then reads the gold, the saved number and the texts shown. Whether a chest
 * was legendary is judged from the gold it paid, so the tests lean on the gold ranges that the
 * last test checks by rolling loot directly. The countdown has to be saved before the chest it
 * should affect is opened.
 */
#include "ShopTest.h"
#include "game/shop/chest/ChestLoot.h"
#include "game/shop/chest/UnopenedChests.h"

namespace {

// Counts down by one with a chest that it covers. The chest that meets it at 1 is legendary and
// sets it back to 30.
constexpr std::string_view countdownKey = "shopNextLegendaryChestIndex";

class ChestTest : public ShopTest {
protected:
    void TapScreenAndWait(double seconds) {
        fingers.Tap({300, 600});
        RunSeconds(seconds);
    }

    /// Takes the chest on the screen through all its taps. True when it has held as much gold as a legendary one.
    bool OpenChest() {
        // The first two taps open the chest and the third dismisses it, so the balance is compared
        // across all three. 7500 is the least gold of a legendary chest, while an epic one stops
        // at 5000.
        const int gold = Balance(Gold);
        TapScreenAndWait(1.1);
        TapScreenAndWait(1.1);
        TapScreenAndWait(0.7);
        EXPECT_GT(Balance(Gold), gold);
        return Balance(Gold) - gold >= 7500;
    }
};

TEST_F(ChestTest, APackRunsTheCountdownThroughAndSurvivesQuitting) {
    Put(countdownKey, 3);
    LaunchIntoShop();
    SetBalance(Premium, 1080);
    TapAndWait("ChestPack");
    EXPECT_EQ(Balance(Premium), 0);
    for (int chest = 1; chest <= 4; ++chest) EXPECT_EQ(OpenChest(), chest == 3) << chest;

    // In the middle of the fifth chest's shake.
    TapScreenAndWait(0.5);
    game.Quit();
    LaunchIntoMenu();
    // Six chests still pay after the restart, so the one cut short is given again. The third chest
    // set the countdown to 30 and seven followed, which leaves 23; counting the fifth twice would
    // leave 22.
    for (int chest = 5; chest <= 10; ++chest) EXPECT_FALSE(OpenChest()) << chest;
    TapAndWait("ShopTabButton");
    EXPECT_TRUE(IsTextVisible("within next 23 attempts."));

    game.Quit();
    LaunchIntoMenu();
    EXPECT_FALSE(IsTextVisible("Tap to open"));
}

// The saved entry holds just a quality and a count, yet the countdown applies: the first chest
// takes it from 1 to 30, the second to 29.
TEST_F(ChestTest, ChestsLeftByAnOlderBuildAreOpenedAsTheShops) {
    Put(countdownKey, 1);
    Put(UnopenedChests::key, std::string(R"({"quality":1,"count":2})"));
    LaunchIntoMenu();
    EXPECT_TRUE(OpenChest()) << "made legendary by the countdown";
    EXPECT_FALSE(OpenChest());
    EXPECT_EQ(Saved<int>(countdownKey), 29);
}

TEST_F(ChestTest, AShopFirstSeenAtTheCountdownsEndGivesOneLegendaryChest) {
    Put(countdownKey, 1);
    LaunchIntoShop();
    SetBalance(Premium, 240);
    for (const bool isLegendary : {true, false}) {
        TapAndWait("PremiumChest");
        EXPECT_EQ(OpenChest(), isLegendary);
    }
    EXPECT_TRUE(IsTextVisible("within next 29"));
}

TEST_F(ChestTest, OtherChestsLeaveTheCountdownAloneUnlessTheGiftEndsIt) {
    struct Case {
        ChestRewardQuality quality;
        bool isShopChest;
        int before, after;
    };
    LaunchIntoMenu();
    for (const Case& each : {Case{ChestRewardQuality::Rare, true, 5, 5}, Case{ChestRewardQuality::Rare, true, 1, 30},
                             Case{ChestRewardQuality::Epic, false, 1, 1}}) {
        Put(countdownKey, each.before);
        Gui().OpenChest(each.quality, each.isShopChest);
        RunSeconds(0.7);
        // An after value of 30 doubles as the sign that this chest must have been legendary.
        EXPECT_EQ(OpenChest(), each.after == 30);
        EXPECT_EQ(Saved<int>(countdownKey), each.after);
    }
}

TEST_F(ChestTest, OpensByItselfInAPauseAndIgnoresHastyTaps) {
    LaunchIntoRun();
    const Ref<Node> panel = Gui().OpenChest(ChestRewardQuality::Rare, false);
    GameplayManager::PauseGame(true);
    RunSeconds(0.7);
    TapScreenAndWait(0.5);
    // This tap comes half a second after the last one and must not open the chest: the gold is
    // still 0 when its wait ends.
    TapScreenAndWait(1.5);
    EXPECT_EQ(Balance(Gold), 0);

    RunSeconds(0.5);
    const int gold = Balance(Gold);
    EXPECT_TRUE(IsTextVisible(std::to_string(gold)));
    // Too soon after the opening to close the chest, so the panel must outlive this tap; the next
    // one, a second later, closes it and ends the pause.
    TapScreenAndWait(1);
    ASSERT_TRUE(panel);
    TapScreenAndWait(0.4);
    EXPECT_FALSE(panel);
    EXPECT_FALSE(GameplayManager::isGamePaused());
    EXPECT_EQ(Balance(Gold), gold);
    EXPECT_EQ(Items().size(), 2);
}

// Escape, a phone's back, closes a chest that has given its loot, as a tap does; it opens none, and skips none of those
// still to come.
TEST_F(ChestTest, EscapeClosesOnlyTheLastChestAndOnlyOnceItIsOpen) {
    LaunchIntoMenu();
    Gui().OpenChest(ChestRewardQuality::Rare, false, 2);
    RunSeconds(1);
    const auto pressBack = [this] {
        fingers.PressBack();
        RunSeconds(1);
    };
    pressBack();
    EXPECT_TRUE(IsTextVisible("Tap to open"));
    EXPECT_EQ(Balance(Gold), 0);

    for (int chest = 1; chest <= 2; ++chest) {
        TapScreenAndWait(1.1);
        TapScreenAndWait(1.1);
        ASSERT_TRUE(IsTextVisible("Tap to continue")) << chest;
        const int gold = Balance(Gold);
        pressBack();
        EXPECT_EQ(IsTextVisible("Tap to continue"), chest == 1) << chest;
        EXPECT_EQ(Balance(Gold), gold) << chest;
        // Only the first chest needs this tap to bring on the next; the second was already closed
        // by the back press.
        if (chest == 1) TapScreenAndWait(1);
    }
    EXPECT_FALSE(IsTextVisible("Tap to open"));
    EXPECT_TRUE(IsTextVisible("START"));
}

TEST_F(ChestTest, LootKeepsToItsTable) {
    struct Case {
        ChestRewardQuality quality;
        std::vector<std::pair<int, int>> currencies;
        /// Pieces in an average chest, from common to legendary.
        std::array<double, 4> pieces;
    };
    const Case cases[] = {{ChestRewardQuality::Rare, {{500, 1000}, {5, 10}}, {1, 0, 0, 0}},
                          {ChestRewardQuality::Epic, {{2500, 5000}, {15, 30}, {2, 6}}, {0, 1.2, 0.3, 0}},
                          {ChestRewardQuality::Legendary, {{7500, 15000}, {30, 50}, {10, 25}}, {0, 1.2, 0.8, 1}}};
    constexpr int rolls = 2000;
    LaunchIntoMenu();
    for (const Case& each : cases) {
        std::array<double, 4> pieces{};
        for (int roll = 0; roll < rolls; ++roll) {
            const ChestLoot loot = ChestLoot::Roll(each.quality);
            ASSERT_EQ(loot.currencies.size(), each.currencies.size());
            for (std::size_t i = 0; i < loot.currencies.size(); ++i) {
                ASSERT_GE(loot.currencies[i].amount, each.currencies[i].first);
                ASSERT_LE(loot.currencies[i].amount, each.currencies[i].second);
            }
            // Adding 1/2000 for each piece makes the sum an average per chest. An expected 1.2
            // means 2400 pieces in 2000 rolls, and the tolerance of 0.06 allows 120 either way.
            for (const ShopItemPtr& piece : loot.armor) pieces.at(static_cast<int>(piece->quality)) += 1.0 / rolls;
        }
        for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_NEAR(pieces[i], each.pieces[i], 0.06) << i;
    }
}

}  // namespace
