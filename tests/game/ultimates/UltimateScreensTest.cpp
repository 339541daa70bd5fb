/*
 * Drives the ultimate abilities shop and its info popup in the running menu, and checks what they
 * show against what the save holds. A test writes skills or balances first, opens the shop, taps
 * tiles and buttons by node name, and then reads the controllers, the save and the balances. One
 * test skips the screens and asks ContentManager for the stat texts directly. Several tests rest
 * on a new save that already has RocketBarrage equipped, at rank 0 and level 1.
 */
#include <gmock/gmock.h>

#include "game/core/economy/ContentManager.h"
#include "game/menus/MenuTest.h"
#include "game/menus/ultimates/UltimateAbilityDisplay.h"
#include "game/menus/ultimates/UltimateAbilityInfoPopUpController.h"
#include "game/menus/ultimates/UltimateAbilityShopController.h"
#include "game/ui/popups/GoldPopUp.h"

namespace {

using enum PlayerUltiType;
using testing::HasSubstr;

class UltimateScreens : public MenuTest {
protected:
    // Ultimates are switched on before the launch, because the configuration is part of the
    // settings that the game starts from.
    void SetUp() override {
        Configure(R"({"UltiConfig": {"enabled": true}})");
        LaunchIntoMenu();
    }

    static PlayerPreferences& Save() { return PlayerPreferences::Instance(); }
    // Looks the controller up on each call and keeps no pointer, since screens come and go during
    // a test. The result is dereferenced unchecked, so the shop must be open; the same holds for
    // Info() and its popup.
    static UltimateAbilityShopController& Shop() {
        return *Gui().node().FindInChildren<UltimateAbilityShopController>();
    }
    static UltimateAbilityInfoPopUpController& Info() {
        return *Gui().node().FindInChildren<UltimateAbilityInfoPopUpController>();
    }

    void OpenScreen() {
        Press("UltimatesButton");
        RunSeconds(1);
    }
};

TEST_F(UltimateScreens, TheStatsFollowRankAndLevel) {
    const ContentManager& content = *RootManager::contentManager;
    // Expected damage is worked out from the hero's current weapon, so the cases hold for any
    // starting weapon. It is evaluated while the table is built, before the loop saves a skill, so
    // the expectations stay right only as long as saving an ultimate leaves WeaponDps() alone.
    const auto damage = [](float seconds) { return "Damage: " + std::to_string(ToInt(Hero().WeaponDps() * seconds)); };
    const struct {
        // The braces give type, rank and level.
        UltimateSkill skill;
        // How far the level has come from the previous rank's cap to its own, with caps at 10, 30,
        // 60 and 100. Rank 1 at level 20 gives (20 - 10) / (30 - 10) = 0.5, and rank 2 at level 40
        // gives 10 / 30. Rank 0 counts from zero, so level 1 gives 0.1 and not 0.
        float bar;
        std::string left, right;
    } cases[] = {
        {{RocketBarrage, 1, 20}, 0.5f, damage(4.6f * 2.2f) + "\nSize: 4m", "Duration: 6s\nProjectiles: 50"},
        {{CallOfElves, 2, 45}, 0.5f, damage(9.48f) + "\nSize: 8.4m", "Duration: Instant\nZones: 1"},
        {{HammerStrike, 3, 100}, 1, damage(20.6f) + "\nSize: 4m", "Duration: 1.25s\nHammers: 8"},
        {{PlasmaBarrier, 0, 1}, 0.1f, "Size: 4.5m\nDuration: 6s", "Charge Rate: +6%"},
        {{HealingSeal, 1, 15}, 0.25f, "Heal: 4/0.2s \nSize: 4m", "Duration: 6s\nCharge Rate: +18%"},
        {{Berserker, 3, 60}, 0, "Attack Speed: +300%\nDuration: 11s", "\nCharge Rate: +48%"},
        // The saucer does no damage, so it has no damage row.
        {{UfoCall, 1, 20}, 0.5f, "Size: 6m", "Duration: 3.5s\nCharge Rate: +19%"},
        {{TimeBarrier, 2, 45}, 0.5f, "Slow: 60%\nSize: 6m\n", "Duration: 10s\nCharge Rate: +53%"},
        {{DivineJudgment, 3, 100}, 1, damage(20.6f) + "\nSize: 6m", "Duration: Instant\nZones: 1"},
        {{MeteorStrike, 1, 25}, 0.75f, damage(7) + "\nSize: 3.5m", "Duration: 1s\nMeteors: 4"},
        {{StormBeacon, 2, 30}, 0, damage(5.88f * 2.2f) + "\nSize: 5.5m", "Duration: 6s\nBeacons: 1"},
        {{IonStrike, 0, 1}, 0.1f, damage(3.24f) + "\nSize: 3m", "Duration: 5s\nBeams: 1"},
        {{PulseGrenade, 3, 60}, 0, damage(10.2f * 2.2f) + "\nSize: 4m", "Duration: 5s\nGrenades: 1"},
        {{SpiritBomb, 2, 40}, 1.0f / 3, damage(15.8f) + "\nSize: 8.25m", "Duration: 5s\nBombs: 1"},
        {{StormCall, 1, 10}, 0, damage(4.2f * 2.2f) + "\nSize: 9m", "Duration: 6s\nFields: 50"},
    };
    // Before it is owned, an ultimate is shown at rank 0 and level 1: the seal's 0.9 % of charge truncates to none.
    EXPECT_EQ(content.GetUltimateStatInfo(MeteorStrike).textLeft, damage(3.16f) + "\nSize: 3.5m");
    EXPECT_EQ(content.GetUltimateStatInfo(MeteorStrike).textRight, "Duration: 1s\nMeteors: 2");
    EXPECT_FLOAT_EQ(ContentManager::GetUltimateLevelBarRatioFor(MeteorStrike), 0.1f);
    EXPECT_EQ(content.GetUltimateStatInfo(HealingSeal).textRight, "Duration: 6s\nCharge Rate: +5%");

    // The checks of unowned ultimates have to stand before this loop, which saves MeteorStrike and
    // HealingSeal among others. Each case has a type of its own, so no case overwrites another.
    for (const auto& c : cases) {
        Save().AddOrUpdateUltimateSkill(c.skill);
        const auto info = content.GetUltimateStatInfo(c.skill.ultimateType);
        EXPECT_EQ(info.textLeft, c.left);
        EXPECT_EQ(info.textRight, c.right);
        EXPECT_FLOAT_EQ(ContentManager::GetUltimateLevelBarRatioFor(c.skill.ultimateType), c.bar);
    }
    // A number that belongs to no ultimate must throw, not come back as blank rows.
    EXPECT_THROW(content.GetUltimateStatInfo(static_cast<PlayerUltiType>(19)), std::out_of_range);

    // An icon for each line, column by column.
    const ItemLooks& looks = Gui();
    const Sprite size = looks.spriteRadiusUp, time = looks.spriteCooldownDown, charge = looks.spriteRecharge;
    // Four slots, the left column's lines first and then the right's. An ultimate with three lines
    // leaves the last slot as an empty Sprite: PlasmaBarrier has size and duration on the left,
    // charge on the right.
    const std::pair<PlayerUltiType, std::array<Sprite, 4>> icons[] = {
        {StarRays, {looks.spriteDamageUp, size, time, looks.spriteProjectileUp}},
        {PlasmaBarrier, {size, time, charge, Sprite{}}},
        {HealingSeal, {looks.spriteEffectUp, size, time, charge}},
        {TimeBarrier, {looks.spriteSlow, size, time, charge}},
        {Berserker, {looks.spriteStatBuff, time, charge, Sprite{}}},
    };
    for (const auto& [type, expected] : icons) EXPECT_EQ(content.GetUltimateStatInfo(type).icons, expected);
}

TEST_F(UltimateScreens, TheOwnedComeFirstAndASecondTapLetsGo) {
    // Saved with the default rank and level. Being owned is what matters here: it moves the tile
    // to the front.
    Save().AddOrUpdateUltimateSkill({StarRays});
    OpenScreen();
    ASSERT_EQ(Shop().abilityGrid->ChildCount(), 18);
    EXPECT_EQ(Shop().abilityGrid->Child(0).name, "StarRaysTile");
    // RocketBarrage is owned from the start, so it too precedes MeteorStrike, which is not owned
    // yet.
    EXPECT_EQ(Shop().abilityGrid->Child(1).name, "RocketBarrageTile");
    EXPECT_EQ(Shop().abilityGrid->Child(2).name, "MeteorStrikeTile");

    TapNode("StarRaysTile");
    EXPECT_TRUE(Shop().interactWindow->IsActive());
    Press("StarRaysTile");
    EXPECT_FALSE(Shop().interactWindow->IsActive());
    // A selected tile is enlarged, so a scale of exactly 1 shows that the second tap also undid
    // the enlargement, not just closed the window.
    EXPECT_EQ(Shop().abilityGrid->Child(0).LocalScale(), Vec3(1));

    Press("RocketBarrageTile");
    // The window offers to unequip because RocketBarrage is the equipped one. Afterwards nothing
    // is equipped, the state that the rest of the test needs.
    Tap("UnEquip");
    EXPECT_FALSE(Save().GetEquippedUltimateSkill());
    EXPECT_EQ(Shop().activeAbility.name->Text(), "Ultimate Not Equipped");

    // The top panel's upgrade has nothing to open then, and leaves the selection alone.
    Press("StarRaysTile");
    // The handler is called directly, so the check does not depend on whether the button can be
    // tapped while nothing is equipped.
    Shop().UpgradeButtonOnClick();
    RunFrames(1);
    EXPECT_TRUE(Shop().interactWindow->IsActive());
    EXPECT_FALSE(Gui().node().FindInChildren<UltimateAbilityInfoPopUpController>());
}

TEST_F(UltimateScreens, ATapBesideTheTilesLetsGoAndTheTopFlashesAtEachChange) {
    Save().AddOrUpdateUltimateSkill({MeteorStrike});
    OpenScreen();
    Node& grid = *Shop().abilityGrid;
    // Eighteen tiles in rows of five leave the last row's two right cells empty.
    const Vec2 last = PointOf(grid.Child(17).Get<UltimateAbilityDisplay>());
    // Two column steps to the right of the last tile. Tiles 15, 16 and 17 fill columns 0 to 2 of
    // the fourth row, so this lands in column 4. Measuring the step between two real tiles keeps
    // the point right when the cell size or spacing changes.
    const Vec2 emptyCell = last + 2.0f * (last - PointOf(grid.Child(16).Get<UltimateAbilityDisplay>()));
    Press("MeteorStrikeTile");
    // There is no node to name at this spot, so the finger taps a bare point.
    fingers.Tap(emptyCell);
    RunSeconds(0.6);
    EXPECT_FALSE(Shop().interactWindow->IsActive());

    // Has to be read before the first flash, as both later comparisons use it.
    const Color resting = Shop().topBg->GetColor();
    // The window's main button equips, and then unequips.
    const auto flashOf = [this] {
        TapNode("EquipButton");
        RunFrames(1);
        const Color flash = Shop().topBg->GetColor();
        RunSeconds(0.6);
        return flash;
    };
    Press("MeteorStrikeTile");
    const Color green = flashOf();
    EXPECT_GT(green.g, 0.9f);
    EXPECT_LT(std::max(green.r, green.b), 0.25f);
    EXPECT_EQ(Shop().topBg->GetColor(), resting);
    EXPECT_EQ(Shop().activeAbility.name->Text(), "Meteor Strike");

    // Equipping has let the tile go, so this press selects it again. Were it still selected, the
    // press would close the window and leave no button for flashOf to tap.
    Press("MeteorStrikeTile");
    const Color red = flashOf();
    EXPECT_GT(red.r, 0.9f);
    EXPECT_LT(std::max(red.g, red.b), 0.25f);
    EXPECT_EQ(Shop().topBg->GetColor(), resting);
}

TEST_F(UltimateScreens, ThePricesStepUpAtEachLevelCap) {
    const struct {
        // The caps are 10, 30, 60 and 100 for ranks 0 to 3. Below its cap a rank sells levels and
        // only names the level that the next rank requires; at the cap the two buttons change
        // roles. Rank 3 is the last, so its rank-up button is hidden, and at level 100 the upgrade
        // button is hidden too.
        int rank, level;
        // Empty where the button is hidden, "-" where it only names what is required.
        std::string upgrade, rankUp;
    } cases[] = {
        {0, 9, "600", "-"},   {0, 10, "-", "50"},  {1, 10, "1500", "-"}, {1, 29, "3400", "-"}, {1, 30, "-", "150"},
        {2, 30, "5500", "-"}, {2, 60, "-", "300"}, {3, 60, "13500", ""}, {3, 99, "21300", ""}, {3, 100, "", ""},
    };
    OpenScreen();
    // Turns a button into the notation of the table. Hidden is tested before disabled, because a
    // hidden button must count as empty whatever its interactable flag says.
    const auto offer = [](const Button& button) {
        const std::string text = button.node().FindInChildren<Label>()->Text();
        if (!button.node().IsActive()) return std::string();
        if (!button.IsInteractable()) return std::string("-");
        // Keeps what follows the last markup tag, which is the bare price. For a label without a
        // tag, find_last_of returns npos and npos + 1 wraps to 0, so the whole text is kept.
        return text.substr(text.find_last_of('>') + 1);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("rank {}, level {}", c.rank, c.level));
        // Overwrites the equipped skill, which is the one that the top panel's button opens. The
        // popup is opened anew for each case, so it reads the values just saved.
        Save().AddOrUpdateUltimateSkill({RocketBarrage, c.rank, c.level});
        Press("OpenUpgradeButton");
        EXPECT_EQ(offer(*Info().upgradeButton), c.upgrade);
        EXPECT_EQ(offer(*Info().rankUpButton), c.rankUp);
        Info().Close();
        // Gives the closed popup a frame to go, so that the next Info() does not find the old one.
        RunFrames(1);
    }
}

TEST_F(UltimateScreens, ARefusalCostsNothing) {
    // One short of the 50 that the unlock costs. The 199 gold below is likewise less than the
    // upgrade from level 1 costs.
    SetBalance(CurrencyType::Premium, 49);
    SetBalance(CurrencyType::Gold, 199);
    OpenScreen();
    Press("MeteorStrikeTile");
    Press("InfoButton");
    Press("UnlockButton");
    EXPECT_FALSE(Save().GetSavedUltimateSkill(MeteorStrike));
    EXPECT_EQ(Balance(CurrencyType::Premium), 49);
    Info().Close();
    RunSeconds(3);

    // Now the price could be paid, so the chapter alone is what keeps the Berserker locked.
    SetBalance(CurrencyType::Premium, 50);
    Press("BerserkerTile");
    Press("InfoButton");
    EXPECT_FALSE(Info().unlockButton->IsInteractable());
    EXPECT_THAT(Info().unlockButton->node().FindInChildren<Label>()->Text(), HasSubstr("Reach Chapter 3"));
    Info().Close();
    RunFrames(1);

    Press("OpenUpgradeButton");
    // The 50 for the rank-up is there as well, but level 1 is far from the cap of 10.
    EXPECT_FALSE(Info().rankUpButton->IsInteractable());
    // Unlike a missing level or chapter, missing gold does not disable the button: the press goes
    // through and is refused afterwards, with level and gold unchanged.
    Press("UpgradeButton");
    EXPECT_EQ(Save().GetEquippedUltimateSkill()->currentLevel, 1);
    EXPECT_EQ(Balance(CurrencyType::Gold), 199);
    // The tap that is refused for want of gold says so and offers gold: the popup keeps the bubble of its own tap.
    RunSeconds(0.5f);
    EXPECT_TRUE(Gui().node().FindInChildren<GoldPopUp>());
    EXPECT_TRUE(IsTextVisible("Not Enough Coins"));
}

TEST_F(UltimateScreens, AnUnlockSpendsItsPriceAndEquipsAtOnceButAChapterLockOffersNothing) {
    SetBalance(CurrencyType::Premium, 50);
    OpenScreen();
    Press("BerserkerTile");
    UltimateAbilityDisplay& locked = *Shop().abilityGrid->FindChild("BerserkerTile")->Find<UltimateAbilityDisplay>();
    // A locked tile rests at 0.85 and not at 1, and selecting multiplies that by 1.125, giving
    // 0.95625. The second tap below must return it to 0.85, not to the full size of an owned tile.
    EXPECT_FLOAT_EQ(locked.node().LocalScale().x, 0.85f * 1.125f);
    EXPECT_FALSE(Shop().interactWindowMainButton->IsInteractable());
    EXPECT_EQ(Shop().interactWindowMainButton->node().FindInChildren<Label>()->Text(), "Locked");
    // The main button is dead for a locked ultimate, so the info button takes over as the way to
    // the unlock.
    EXPECT_EQ(Shop().interactWindowInfoButton->node().FindInChildren<Label>()->Text(), "Unlock");
    Press("BerserkerTile");
    EXPECT_FLOAT_EQ(locked.node().LocalScale().x, 0.85f);

    Press("MeteorStrikeTile");
    Press("InfoButton");
    Press("UnlockButton");
    EXPECT_EQ(Balance(CurrencyType::Premium), 0);
    ASSERT_TRUE(Save().GetEquippedUltimateSkill());
    EXPECT_EQ(Save().GetEquippedUltimateSkill()->ultimateType, MeteorStrike);
    EXPECT_EQ(Shop().activeAbility.name->Text(), "Meteor Strike");
    // The open grid is sorted again at the unlock: MeteorStrike now stands even before
    // RocketBarrage.
    EXPECT_EQ(Shop().abilityGrid->Child(0).name, "MeteorStrikeTile");
    // The equipped mark has to move, not be added: RocketBarrage, equipped until now, must lose
    // it.
    for (const auto& [tile, isMarked] : {std::pair("MeteorStrikeTile", true), std::pair("RocketBarrageTile", false)})
        EXPECT_EQ(Shop().abilityGrid->FindChild(tile)->Get<UltimateAbilityDisplay>().equipped->IsActiveSelf(), isMarked)
            << tile;
}

}  // namespace
