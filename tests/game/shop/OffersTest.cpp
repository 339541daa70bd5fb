/*
 * Plays the shop's offers, and the pop-ups that give or sell things, through the running game's
 * screen. The tests launch into the menu, the shop or a run, set balances or saved values, tap
 * nodes by name and compare balances, saved keys and visible texts. Balances can be set only after
 * the launch, since they go through the live wallet. Prices and gift sizes show only as
 * differences between the expected balances.
 */
#include "ShopTest.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/menus/BattleTab.h"
#include "game/menus/HeaderController.h"
#include "game/shop/DailySale.h"
#include "game/ui/popups/DoubleResourcesPopUpController.h"

namespace {

class OffersTest : public ShopTest {
protected:
    void ShowGoldSection() {
        TapNode("GoldCounter");
        RunSeconds(1);
    }
};

TEST_F(OffersTest, OnlyTheFirstGiftComesWithoutARest) {
    LaunchIntoShop();
    Take("FreeDiamonds");
    EXPECT_FALSE(IsTextVisible("Refreshes in:"));
    Take("FreeDiamonds");
    EXPECT_TRUE(IsTextVisible("00:14"));

    RunSeconds(13);
    // The rest is not quite over, so this tap gives nothing: the balance stays at two gifts of 20
    // and the saved number, which counts down, stays at 3. The tap's own 0.7 s count towards the
    // rest, so one second more is enough.
    TapAndWait("FreeDiamonds");
    EXPECT_EQ(Balance(Premium), 40);
    EXPECT_EQ(Saved<int>("dailyRvGift_PremiumCurrency"), 3);
    RunSeconds(1);
    Take("FreeDiamonds");
    EXPECT_EQ(Balance(Premium), 60);
}

TEST_F(OffersTest, TheGoldPopUpAndTheShopShareOneDailyCounter) {
    LaunchIntoShop();
    ShowGoldSection();
    Put("dailyRvGift_Gold", 1);
    Gui().ShowNotEnoughGoldPopUp();
    RunSeconds(1);
    EXPECT_TRUE(IsTextVisible("1 / 5"));
    Take("FreeGold");
    // The offers in the pop-up and in the shop bear the same node name, so the pop-up has to go
    // before a tap can mean the shop's. The last attempt was spent in the pop-up, hence one gift
    // of 1000 and a refusal.
    TapAndWait("CloseButton");

    TapAndWait("FreeGold");
    EXPECT_TRUE(IsTextVisible("You've reached the max number of attempts today."));
    EXPECT_TRUE(IsTextVisible("0 / 5"));
    EXPECT_EQ(Balance(Gold), 1000);
}

TEST_F(OffersTest, GoldPacksChargeOnceAndOnlyThoseWhoCanPay) {
    LaunchIntoShop();
    ShowGoldSection();
    SetBalance(Premium, 799);
    TapAndWait("GoldHoard");
    EXPECT_EQ(Balance(Gold), 0);

    // A sack costs 100, so 799 would pay for seven: ten quick taps must still buy just one.
    Hammer("GoldSack");
    EXPECT_EQ(Balance(Gold), 5000);
    EXPECT_EQ(Balance(Premium), 699);
}

TEST_F(OffersTest, TheDailySaleSellsEachThingOnce) {
    LaunchIntoMenu();
    // The Ranger Vest, whose catalogue price is 1100.
    const ShopItemPtr vest = ShopItem::Create(201, ItemType::Vest, ItemQuality::Rare, 0);
    Put(BestAdManager::saleItemKey, ToJson(*vest));
    Put(BestAdManager::saleCurrencyKey, std::string("4,20"));
    TapAndWait("ShopTabButton");
    TapAndWait("SaleItem");
    EXPECT_TRUE(IsTextVisible("Not enough gold."));

    SetBalance(Gold, 5000);
    SetBalance(Premium, 600);
    Take("SaleItem");
    Take("SaleCurrency");
    // After a relaunch only the save can tell that both offers are sold, so the second taps must
    // charge nothing.
    game.Quit();
    LaunchIntoShop();
    TapAndWait("SaleItem");
    TapAndWait("SaleCurrency");

    EXPECT_FALSE(IsTextVisible("% Off"));
    EXPECT_EQ(Balance(Gold), 5000 - 1320);
    EXPECT_EQ(Balance(Premium), 350);
    EXPECT_EQ(Balance(WeaponEssence), 20);
    ASSERT_EQ(Items().size(), 2);
    EXPECT_EQ(ToJson(Items().back()->itemStats), ToJson(vest->itemStats));
}

TEST_F(OffersTest, ASaleThatCannotBeReadIsRolledAnew) {
    LaunchIntoMenu();
    const std::pair<std::string_view, std::string> damages[] = {
        {BestAdManager::saleItemKey, "{broken"},
        {BestAdManager::saleItemKey, R"({"uid":999,"itemType":1})"},
        {BestAdManager::saleCurrencyKey, ""},
        {BestAdManager::saleCurrencyKey, "9,100"},
        {BestAdManager::saleCurrencyKey, "2,-100"}};
    for (const auto& [key, text] : damages) {
        // One key is damaged at a time. Loading has to write its new roll back, or the next load
        // could show a different sale.
        Put(key, text);
        const DailySale sale = DailySale::Load();
        EXPECT_NE(Saved<std::string>(key), text);
        EXPECT_EQ(ToJson(*sale.item), Saved<std::string>(BestAdManager::saleItemKey));
    }
}

TEST_F(OffersTest, TheEnergyPopUpFollowsTheBalancePastItsLimit) {
    LaunchIntoMenu();
    SetBalance(Energy, 20);
    SetBalance(Premium, 30);
    TapAndWait("EnergyCounter");
    EXPECT_TRUE(IsTextVisible("+5 energy in"));
    Take("FreeEnergy");
    EXPECT_TRUE(IsTextVisible("Refreshes in:"));
    // The note counts down to the next gift whatever the balance, at the cap and above it too.
    RunSeconds(2);
    EXPECT_TRUE(IsTextVisible("+5 energy in")) << "at the cap";
    Take("PaidEnergy");
    EXPECT_EQ(Balance(Premium), 10);
    // The header shows the energy too; with it hidden, the text must come from the pop-up. 20 + 5
    // free + 5 paid is 30, against a limit of 25.
    Gui().header->node().SetActive(false);
    EXPECT_TRUE(IsTextVisible("30 / 25"));
    RunSeconds(2);
    EXPECT_TRUE(IsTextVisible("+5 energy in"));
}

TEST_F(OffersTest, TheEssencePopUpSellsWhatIsMissingAndThenCloses) {
    LaunchIntoMenu();
    SetBalance(WeaponEssence, 50);
    SetBalance(Premium, 5000);
    const Ref<Node> popup = Gui().ShowNotEnoughWeaponEssencesPopUp(80);
    RunSeconds(1);
    EXPECT_TRUE(IsTextVisible("Missing 30 for next rank!"));
    Take("FreeEssence");
    EXPECT_TRUE(IsTextVisible("52 / 80"));

    // The free gift of 2 leaves 28 missing, which cost 30 each, 840 in all.
    Hammer("PaidEssence");
    RunSeconds(0.5);
    EXPECT_EQ(Balance(WeaponEssence), 80);
    EXPECT_EQ(Balance(Premium), 5000 - 840);
    EXPECT_FALSE(popup);

    const Ref<Node> needless = Gui().ShowNotEnoughWeaponEssencesPopUp(80);
    RunSeconds(0.7);
    EXPECT_FALSE(needless);
}

TEST_F(OffersTest, DoubledWoodIsPaidOnceHoweverFastItIsTapped) {
    LaunchIntoRun();
    SetBalance(ChapterResource, 100);
    // The pop-up shows the doubled 74 but adds only the second 37 to the balance.
    Gameplay().numResourcesCollectedInWave = 37;
    const Ref<Node> popup = Gui().OpenDoubleResourcesPopUp();
    RunSeconds(1);
    EXPECT_EQ(popup->Get<DoubleResourcesPopUpController>().title->Text(), "Wave 1\n<size=27>Cleread!</size>");
    EXPECT_TRUE(IsTextVisible("74"));
    Hammer("RewardedButton");
    EXPECT_EQ(Balance(ChapterResource), 137);
    EXPECT_FALSE(popup);
}

TEST_F(OffersTest, TheAutoLootPopUpPausesTheRunUntilItIsAnswered) {
    LaunchIntoRun();
    // Declining comes first, because accepting leaves the auto-loot visuals on.
    for (const bool accepts : {false, true}) {
        Gui().ShowAutoLootPopUp(accepts ? 3 : 0);
        RunSeconds(1);
        EXPECT_TRUE(IsTextVisible(accepts ? "Activate Auto-Loot for 3 mins?" : "Activate Auto-Loot?"));
        EXPECT_TRUE(GameplayManager::isGamePaused());
        TapAndWait(accepts ? "RewardedButton" : "CloseButton");
        EXPECT_FALSE(GameplayManager::isGamePaused());
        EXPECT_EQ(Gui().BattleTab_->autoLootRvActiveVisuals->IsActiveSelf(), accepts);
    }
}

}  // namespace
