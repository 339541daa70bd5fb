#include "MenuTest.h"
#include "engine/ui/UiSurvey.h"
#include "game/core/progress/TalentManager.h"
#include "game/menus/inventory/InventorySlot.h"
#include "game/menus/inventory/InventoryTab.h"
#include "game/menus/weapons/WeaponCard.h"
#include "game/menus/weapons/WeaponContainer.h"
#include "game/menus/weapons/WeaponsTab.h"

namespace {

using enum CurrencyType;

/// A popup or panel of the menu, and how a player opens it.
struct Popup {
    std::string_view what;
    /// Taps on the node of each name in turn, from the battle tab: to where it opens from, then to open it.
    std::vector<std::string_view> reach, open;
    /// A button that only the open popup shows.
    std::string_view shows;
};

/// Escape is a phone's back button: it closes whatever is in front when its close button would only dismiss it.
class BackKeyInTheMenu : public MenuTest {
protected:
    /// A player with a loose vest, gold and essence to spend, and every tab, the boss and the ultimates open.
    void LaunchWithEverythingOpen() {
        Configure(R"({"UltiConfig": {"enabled": true}})");
        Put("is_boss_unlocked", 1);
        Put("FeatureProgress", R"({"navigationTabs": [{"unlocked": true}, {"unlocked": true}, {},
                                                      {"unlocked": true}, {"unlocked": true}]})");
        PlayerData data;
        data.currencyGold = 1500;
        data.currencyWeaponEssence = 10;
        data.items.push_back(std::make_shared<ShopItem>(ShopItem{.uuid = "0", .uid = 200, .itemType = ItemType::Vest}));
        Put(PlayerPreferences::PLAYER_PROGRESS, ToJson(data));
        LaunchIntoMenu();
    }

    /// A part whose name repeats, tapped by its place.
    void TapOn(const Behaviour& part) {
        fingers.Tap(PointOf(part));
        RunSeconds(1.5);
    }

    /// Also the first row's weapon card and the first tile of the inventory, whose names repeat.
    void Open(std::string_view name) {
        if (name == "WeaponCard")
            return TapOn(*Footer().ViewOf<WeaponsTab>(MenuTab::Weapons)->weaponsOnTab.at(0)->weaponCard);
        if (name == "FirstTile") return TapOn(*InventoryTab::Find()->inventorySlots.at(0));
        TapNode(name);
        RunSeconds(name == "DailyBonusButton" ? 4 : 1.5);
    }

    void PressBack() {
        fingers.PressBack();
        RunSeconds(1);
    }

    /// What a player can see to press, and what they have: all that going back leaves as it was.
    static std::vector<std::string> Pressable() {
        std::vector<std::string> names;
        for (const UiSurvey::SeenButton& button : UiSurvey::TakeButtonsOnly().buttons) {
            if (button.isInteractable) names.push_back(button.node->name);
        }
        return names;
    }
    static std::vector<int> Balances() {
        return {Balance(Gold), Balance(Premium), Balance(Energy), Balance(WeaponEssence)};
    }
};

class BackKey : public BackKeyInTheMenu, public testing::WithParamInterface<Popup> {};

TEST_P(BackKey, ClosesThePopupInFrontAndDoesNothingElse) {
    const Popup& popup = GetParam();
    LaunchWithEverythingOpen();
    for (const std::string_view name : popup.reach) Open(name);
    const std::vector<std::string> before = Pressable();
    const UIState state = Gui().guiActiveState;
    for (const std::string_view name : popup.open) Open(name);
    ASSERT_THAT(Pressable(), testing::Contains(popup.shows)) << "it did not open";
    const std::vector<int> balances = Balances();

    PressBack();
    EXPECT_THAT(Pressable(), testing::Not(testing::Contains(popup.shows)));
    EXPECT_EQ(Pressable(), before);
    EXPECT_EQ(Balances(), balances);
    EXPECT_EQ(Gui().guiActiveState, state);
    EXPECT_FALSE(GameplayManager::isGamePaused());
}

const Popup popups[] = {
    {"ChapterMap", {}, {"MapButton"}, "SelectButton"},
    {"Missions", {}, {"MissionsButton"}, "WeeklyTab"},
    {"BossSelection", {}, {"BossButton"}, "EnterTank"},
    // Its close comes with the day's reward taken.
    {"DailyLogin", {}, {"DailyBonusButton", "ClaimLoginButton"}, "CloseButton"},
    {"Energy", {}, {"EnergyCounter"}, "FreeEnergy"},
    {"Ultimates", {}, {"UltimatesButton"}, "HelpButton"},
    {"UltimatesHelp", {"UltimatesButton"}, {"HelpButton"}, "Backdrop"},
    {"UltimateDetails", {"UltimatesButton", "MeteorStrikeTile"}, {"InfoButton"}, "UnlockButton"},
    {"Options", {}, {"SettingsButton"}, "DoneButton"},
    // Its OK only closes it, and the options stay open behind it.
    {"Privacy", {"SettingsButton"}, {"PrivacyButton"}, "ClosePrivacyButton"},
    {"ChestContents", {"ShopTabButton"}, {"FreeChestContents"}, "Backdrop"},
    // What a gift gave is shown once it is given.
    {"Obtained", {"ShopTabButton"}, {"FreeGold"}, "CloseButton"},
    {"WeaponSpecs", {"WeaponsTabButton"}, {"WeaponCard"}, "RightArrow"},
    {"RankUp", {"WeaponsTabButton"}, {"RankUpButton"}, "RankUp"},
    {"ArmorSpecs", {"InventoryTabButton"}, {"FirstTile"}, "Sell"},
    {"Crafting", {"InventoryTabButton"}, {"Craft"}, "Back"},
    // The chosen piece's cross takes it out of the merge, which is no way back: Escape leaves crafting.
    {"CraftingWithAPiece", {"InventoryTabButton"}, {"Craft", "FirstTile"}, "Clear"},
    // It leaves the talent unbought, and the tab open.
    {"TalentDetails", {"TalentsTabButton"}, {"Talent1"}, "BuyTalentButton"},
};
INSTANTIATE_TEST_SUITE_P(EveryPopup, BackKey, testing::ValuesIn(popups),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(BackKeyInTheMenu, LeadsFromAnyOtherTabToTheBattleTabWithoutBuyingAndNoFurther) {
    LaunchWithEverythingOpen();
    const std::vector<std::string> home = Pressable();
    const std::vector<int> balances = Balances();
    const std::vector<std::string_view> tabs[] = {
        {"ShopTabButton"}, {"WeaponsTabButton"}, {"InventoryTabButton"}, {"TalentsTabButton"}};
    for (const std::vector<std::string_view>& taps : tabs) {
        for (const std::string_view name : taps) Open(name);
        ASSERT_NE(Footer().ActiveTab(), MenuTab::Battle) << taps[0];
        PressBack();
        EXPECT_EQ(Footer().ActiveTab(), MenuTab::Battle) << taps[0];
        // The selected tab's button comes to the front.
        EXPECT_THAT(Pressable(), testing::UnorderedElementsAreArray(home)) << taps[0];
    }
    PressBack();
    EXPECT_THAT(Pressable(), testing::UnorderedElementsAreArray(home));
    EXPECT_EQ(Footer().ActiveTab(), MenuTab::Battle);
    EXPECT_EQ(Balances(), balances);
    EXPECT_EQ(RootManager::talentManager->GetUnlockedTalentCount(false), 0);
}

}  // namespace
