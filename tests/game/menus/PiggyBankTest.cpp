/*
 * Plays a wave in which a piggy bank appears, gives the player wood and checks what the bank
 * shows, pays and leaves behind. The fixture's SetUp ends with the bank on screen and still empty,
 * which the expected counts rely on. From there PickUp is the source of wood, and the tests read
 * the balance, the bank's widgets and the nodes that fly over the interface.
 */
#include "engine/ui/controls/Button.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/menus/MenuTest.h"
#include "game/shop/offers/PiggyBankController.h"
#include "game/shop/offers/PiggyBankPopUp.h"

namespace {

class PiggyBank : public MenuTest {
protected:
    /// In a wave whose player has all levels, so that no choice of upgrades comes between.
    void SetUp() override {
        Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true, "piggyBankShowAfterSeconds": 3},
                      "GameplayConfig": {"isPiggyBankActive": true},
                      "AdConfig": {"fsFirstInstallProtectionMinutes": -1}})");
        LaunchIntoRun();
        PlayerPreferences::Instance().InGameTutorialSeen();
        Gameplay().playerLevel = Gameplay().maxPlayerLevel();
        Hero().attacker->SetEnabled(false);
        Press("StartWaveButton");
        ASSERT_FALSE(Bank().node().IsActive());
        RunSeconds(2);
        ASSERT_TRUE(Bank().node().IsActive());
    }

    static PiggyBankController& Bank() { return *Battle().piggyBank; }
    static int Wood() { return Balance(CurrencyType::ChapterResource); }
    static void PickUp(int count) {
        RootManager::currencyManager->GainCurrencyInGame(CurrencyType::ChapterResource, count);
    }
    static auto Flying(std::string_view name) { return std::ranges::count(Gui().node().Children(), name, &Node::name); }
};

TEST_F(PiggyBank, FillsWithAShareOfThePickupsAndSaysOnceThatItIsFull) {
    PickUp(1000);
    RunSeconds(0.3);
    // 700 of 1000 is a share of 0.7, and 700 at 0.35 of the slider makes 2000 a full bank.
    EXPECT_EQ(Bank().countText->Text(), "+700");
    EXPECT_FLOAT_EQ(Bank().progressSlider->Value(), 0.35f);
    EXPECT_FALSE(Bank().filledVfx->node().IsActive());

    PickUp(2000);
    PickUp(10);
    // 0.7 of 3000 would be 2100, so the count stops at 2000. The pickup of 10 then meets a full
    // bank and must not announce it again.
    EXPECT_EQ(Bank().countText->Text(), "+2000");
    EXPECT_TRUE(Bank().filledVfx->IsPlaying());
    EXPECT_EQ(Flying("PiggyNotification"), 1);
}

TEST_F(PiggyBank, PaysOnceForAVideoAndKeepsItsWoodWithoutOne) {
    PickUp(3000);
    Press("PiggyBankButton");
    EXPECT_TRUE(GameplayManager::isGamePaused());
    Press("CloseButton");
    EXPECT_FALSE(GameplayManager::isGamePaused());
    EXPECT_EQ(Wood(), 3000);

    Press("PiggyBankButton");
    const Button& smash = *Gui().node().FindInChildren<PiggyBankPopUp>()->rewardedButton;
    TapNode("RewardedButton");
    // A second click, raised without a finger so that it arrives whatever now covers the button.
    smash.onClick.Raise();
    RunSeconds(0.8);
    // The 3000 picked up plus one payout of 2000; a second payout would make it 7000.
    EXPECT_EQ(Wood(), 5000);
    EXPECT_EQ(Bank().countText->Text(), "+0");
    EXPECT_EQ(Flying("PiggyPayout"), 30);
    EXPECT_FALSE(GameplayManager::isGamePaused());
    EXPECT_FALSE(RootManager::adManager->CanShowFs());
}

}  // namespace
