#include <map>
#include <set>

#include "drive/Aiming.h"
#include "drive/Fingers.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/menus/OptionsController.h"
#include "game/ui/hud/TopPanelController.h"
#include "support/RunTest.h"
#include "support/ScreenExtent.h"

namespace {

using enum UpgradeType;
using Types = std::set<UpgradeType>;

class UpgradeChoice : public RunTest {
protected:
    static UpgradeUIController& Choice() { return *Gameplay().upgradeUi; }

    /// Returns when the cards can be picked.
    void EarnAPick() {
        Gameplay().LevelUp();
        AwaitCards();
    }
    void AwaitCards() {
        ASSERT_TRUE(game.RunUntil(3, GameplayManager::isGamePaused));
        RunSeconds(0.6);
    }
    void Tap(std::string_view node) { Fingers(game).Tap(TapPointOfNode(node)); }
    UpgradeType TapFirstCard() {
        const UpgradeType type = Choice().possibleUpgrades.front().skillType;
        Tap("Upgrade_" + EnumName(type));
        return type;
    }

    /// While the cards are about to be dealt: the choice gives way to the fall, and comes back with the revive.
    void FallAndRevive() {
        Hero().actor->GetHit(2 * HeroBar().maxHp);
        RunSeconds(4);
        EXPECT_FALSE(Choice().isActive);
        EXPECT_EQ(HeroBar().currentHp, 0);
        EXPECT_EQ(Gameplay().upgradesEarned, 1);

        Gameplay().Revive();
        EXPECT_TRUE(game.RunUntil(3, [] { return Choice().isActive && GameplayManager::isGamePaused(); }));
    }

    /// On a phone of that size, at a long run's thirtieth wave, its row of skills laid out.
    void LaunchIntoALongRun(Vec2 screen) {
        game.Quit();
        game.settings.screenSize = screen;
        LaunchIntoRun();
        for (const UpgradeType type : longRunUpgrades) Choice().UpgradeLevelUp(type);
        RunFrames(2);
    }

    static Types Draw(bool isBonus = false) {
        Types types;
        for (const SkillSetting& skill : Choice().PickUpgrades(isBonus, 3, false)) types.insert(skill.skillType);
        return types;
    }
    static void Exhaust(const Types& types) {
        for (UpgradeType type : types) {
            for (int i = 0; i < 10; ++i) Choice().UpgradeLevelUp(type);
        }
    }
};

TEST_F(UpgradeChoice, APickIsAppliedOnceAndSavedAndTheGameGoesOn) {
    LaunchIntoRun();
    Gameplay().LevelUp();
    ASSERT_TRUE(game.RunUntil(3, GameplayManager::isGamePaused));
    RunSeconds(0.2);
    TapFirstCard();
    EXPECT_TRUE(Choice().collectedUpgrades.empty()) << "too early";

    RunSeconds(0.6);
    EXPECT_TRUE(IsTextVisible("LEVEL 2"));
    EXPECT_FALSE(IsTextVisible("Your skills"));
    const SkillSetting second = Choice().possibleUpgrades[1];
    const UpgradeType picked = TapFirstCard();
    EXPECT_FALSE(Choice().UpgradeClicked(second));
    Choice().ReRollButtonOnClick();
    RunSeconds(3);

    EXPECT_EQ(*SavedProgress().upgrades, std::vector{picked});
    EXPECT_FALSE(Choice().isActive);
    EXPECT_FALSE(GameplayManager::isGamePaused());
    EXPECT_EQ(Gui().topPanelController->gainedCarrier->ChildCount(), 1);
    EXPECT_FALSE(Draw().contains(picked)) << "it has left the first game's pool";
    EXPECT_TRUE(GripPointOf(*Gui().joystick));
}

// The choice ends its own pause as it fades out, which would leave the fight running under the pause's menu.
TEST_F(UpgradeChoice, ThePauseButtonWaitsUntilThePickedChoiceIsGone) {
    LaunchIntoRun();
    EarnAPick();
    TapFirstCard();
    RunSeconds(0.3);
    ASSERT_TRUE(Choice().isActive);
    Tap("PauseButton");
    RunSeconds(1);
    EXPECT_FALSE(Choice().isActive);
    EXPECT_EQ(GameplayManager::isGamePaused(), bool(FindInScene<OptionsController>()));
}

// Game time stops at once when the pause is tapped, but what falls due in that frame still runs. A choice opened then
// lies under the pause's menu, whose closing would end the choice's pause too and leave the fight going on under it.
TEST_F(UpgradeChoice, AChoiceThatComesDueInTheFrameOfAPauseWaitsForThePauseToEnd) {
    // How many frames the choice takes to come due, so that the next game's pause is taken in that very frame.
    LaunchIntoRun();
    Gameplay().LevelUp();
    int frames = 0;
    for (; !Choice().isActive; ++frames) {
        ASSERT_LT(frames, 5 * HeadlessGame::framesPerSecond);
        RunFrames(1);
    }
    RestartIntoRun();
    Gameplay().LevelUp();
    // A tap is taken as the finger lifts, in the second of its two frames.
    RunFrames(frames - 2);
    Tap("PauseButton");
    ASSERT_TRUE(FindInScene<OptionsController>());
    RunSeconds(1);
    EXPECT_FALSE(Choice().isActive);
    Tap("DoneButton");
    RunSeconds(1);
    EXPECT_FALSE(FindInScene<OptionsController>());
    EXPECT_TRUE(Choice().isActive);
    EXPECT_TRUE(GameplayManager::isGamePaused());
}

// The cards are dealt a moment after the choice opens, and again after a re-roll, while the game still runs. A fall in
// that moment must not find them dealt over the dead player, with a heal among them.
TEST_F(UpgradeChoice, AFallBeforeTheCardsAreDealtHoldsTheChoiceBackUntilTheRevive) {
    LaunchIntoRun();
    Gameplay().LevelUp();
    ASSERT_TRUE(game.RunUntil(3, [] { return Choice().isActive; }));
    FallAndRevive();
}

TEST_F(UpgradeChoice, AFallBeforeTheCardsOfAReRollHoldsTheChoiceBackUntilTheRevive) {
    LaunchIntoRun();
    EarnAPick();
    Choice().ReRollButtonOnClick();
    ASSERT_TRUE(game.RunUntil(1, [] { return !GameplayManager::isGamePaused(); }));
    FallAndRevive();
}

// Nor may a win in that moment find them dealt, with the game paused under the chapter's end.
TEST_F(UpgradeChoice, AWinBeforeTheCardsAreDealtTakesTheChoiceAway) {
    Configure(R"({"GameplayConfig": {"isPlinkoActive": false}})");
    LaunchIntoRun();
    Gameplay().LevelUp();
    ASSERT_TRUE(game.RunUntil(3, [] { return Choice().isActive; }));
    Gameplay().Win();
    EXPECT_TRUE(game.RunUntil(5, [] { return Gui().guiActiveState == UIState::SuccessLevel; }));
    EXPECT_FALSE(Choice().isActive);
    EXPECT_FALSE(GameplayManager::isGamePaused());
}

TEST_F(UpgradeChoice, TakenSkillsShowTheLevelEachStandsForInTwoRowsAtMost) {
    LaunchIntoRun();
    Service<Screen>().size = {600, 1066};
    for (int i = 0; i < 3; ++i) Choice().UpgradeLevelUp(FireRate);
    Choice().UpgradeLevelUp(CriticalChance);
    EarnAPick();
    std::multiset<std::pair<std::string, std::string>> shown;
    for (const Node* icon : Choice().gainedCarrier->Children()) {
        shown.emplace(icon->Child(0).Get<Image>().GetSprite().Name(), icon->FindChild("Count")->Get<Label>().Text());
    }
    const auto iconOf = [](UpgradeType type) { return std::string(Choice().SettingOf(type).skillIcon.Name()); };
    EXPECT_EQ(
        shown,
        (std::multiset<std::pair<std::string, std::string>>{
            {iconOf(FireRate), "1"}, {iconOf(FireRate), "2"}, {iconOf(FireRate), "3"}, {iconOf(CriticalChance), "1"}}));

    // Every level of every skill that has a highest one.
    for (const SkillSetting& skill : Choice().skillSettings) {
        for (int level = 0; level < skill.maxUpgrade; ++level) Choice().UpgradeLevelUp(skill.skillType);
    }
    Tap("Upgrade_" + EnumName(Choice().possibleUpgrades.front().skillType));
    ASSERT_TRUE(game.RunUntil(3, [] { return !Choice().isActive; }));
    EarnAPick();
    std::set<float> rows;
    for (const Node* icon : Choice().gainedCarrier->Children()) {
        const Rect pixels = ScreenMapping::Of(*icon).ToScreen(icon->Get<UiRect>().LocalRect());
        rows.insert(std::round(pixels.min.y));
        EXPECT_GE(pixels.min.y, 0);
        EXPECT_LE(pixels.max.x, Service<Screen>().size.x);
    }
    EXPECT_GT(Choice().gainedCarrier->ChildCount(), 40);
    EXPECT_LE(rows.size(), 2u);
}

// Under the wave's plate each skill's icons stand together, in the order the skills were first taken, whether they
// were picked one by one or come back with a restored run.
TEST_F(UpgradeChoice, TheRunsRowKeepsEachSkillsIconsTogether) {
    LaunchIntoRun();
    for (const UpgradeType type : {FireRate, CriticalChance, FireRate, Dmg, CriticalChance, FireRate})
        Choice().UpgradeLevelUp(type);
    const auto shown = [] {
        std::vector<std::string> icons;
        for (const Node* icon : Gui().topPanelController->gainedCarrier->Children())
            icons.emplace_back(icon->Child(0).Get<Image>().GetSprite().Name());
        return icons;
    };
    const auto iconOf = [](UpgradeType type) { return std::string(Choice().SettingOf(type).skillIcon.Name()); };
    const std::vector expected{iconOf(FireRate),       iconOf(FireRate),       iconOf(FireRate),
                               iconOf(CriticalChance), iconOf(CriticalChance), iconOf(Dmg)};
    EXPECT_EQ(shown(), expected);

    Levels().UpdateCurrentProgress();
    RestartIntoRun();
    EXPECT_EQ(shown(), expected);
}

/// The pixels that a rectangle of the node's own space covers on the screen.
Rect OnScreen(const Node& node, const Rect& local) {
    return ScreenMapping::Of(node).ToScreen(local);
}

/// Fails for each skill in the row whose front icon is smaller than the least size that reads, or shows less than three
/// quarters of itself, or whose number of levels, where it shows one, is drawn smaller than that; and when the row runs
/// out of its room or takes more than `mostRows` lines.
void ExpectEverySkillLegible(const Node& row, std::size_t mostRows) {
    // The canvas has this width on every screen, and text reads from this size up.
    constexpr float canvasWidth = 600;
    constexpr float leastLegible = 18;
    constexpr float shownShare = 0.75f;
    constexpr float pixelSlack = 0.5f;
    const float perUnit = Service<Screen>().size.x / canvasWidth;
    const Rect room = OnScreen(row, row.Get<UiRect>().LocalRect());
    struct Icon {
        std::string skill;
        Rect rect;
        const Label* count;
    };
    std::vector<Icon> icons;
    for (const Node* icon : row.Children()) {
        const Node& count = *icon->FindChild("Count");
        icons.push_back({std::string(icon->Child(0).Get<Image>().GetSprite().Name()),
                         OnScreen(*icon, icon->Get<UiRect>().LocalRect()),
                         count.IsActive() ? &count.Get<Label>() : nullptr});
    }
    std::set<float> lines;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const auto& [skill, rect, count] = icons[i];
        lines.insert(std::round(rect.min.y));
        EXPECT_TRUE(rect.min.x >= room.min.x - pixelSlack && rect.max.x <= room.max.x + pixelSlack) << skill;
        // The last of a skill's icons stands in front of the others.
        if (i + 1 < icons.size() && icons[i + 1].skill == skill) continue;
        EXPECT_GE(rect.Size().x / perUnit, leastLegible) << skill;
        if (count) {
            // The size that the node's space draws at, in pixels.
            const Rect glyph = OnScreen(count->node(), {{0, 0}, Vec2(count->ShownSize())});
            EXPECT_GE(glyph.Size().y / perUnit, leastLegible - pixelSlack) << skill << "'s count";
        }
        float shown = rect.Size().x;
        for (std::size_t later = i + 1; later < icons.size(); ++later) {
            const Rect& over = icons[later].rect;
            if (over.Intersection(rect).IsEmpty()) continue;
            shown = std::min(shown, over.min.x - rect.min.x);
        }
        EXPECT_GE(shown, shownShare * rect.Size().x - pixelSlack) << skill;
    }
    EXPECT_LE(lines.size(), mostRows);
}

// By the thirtieth wave a run has taken some forty levels of a score of skills. Each skill reads, with its number of
// levels, in the run's row under the wave's plate and in the row of the choice, on a small phone, the authored shape
// and a wide one alike.
TEST_F(UpgradeChoice, InALongRunEverySkillTakenReadsInBothRowsOnEveryPhone) {
    for (const Vec2& screen : {Vec2(390, 844), Vec2(600, 1200), Vec2(1080, 1920)}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        LaunchIntoALongRun(screen);
        {
            SCOPED_TRACE("under the plate");
            ExpectEverySkillLegible(*Gui().topPanelController->gainedCarrier, 2);
        }
        EarnAPick();
        SCOPED_TRACE("in the choice");
        ExpectEverySkillLegible(*Choice().gainedCarrier, 2);
    }
}

// A long run's row of skills hangs under the wave's plate and no wider, above the soldier, so that a boss beside the
// plate stays in sight. It shows each skill once, in front, with the number of levels taken of it, on every phone.
TEST_F(UpgradeChoice, InALongRunTheRunsSkillsHangUnderThePlateEachOnceWithItsLevels) {
    std::map<UpgradeType, int> levels;
    for (const UpgradeType type : longRunUpgrades) ++levels[type];
    for (const Vec2& screen : {Vec2(390, 844), Vec2(600, 1200), Vec2(1080, 1920)}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        LaunchIntoALongRun(screen);
        const Rect plate = UiSurvey::Locate("WaveBar").value();
        const float feet = PixelFromTop(Hero().node().Position()).y;
        const std::vector<Rect> icons = UiSurvey::LocateAll("SkillIcon");
        EXPECT_EQ(std::ssize(icons), Gui().topPanelController->gainedCarrier->ChildCount());
        for (const Rect& icon : icons) {
            EXPECT_GE(icon.min.y, plate.max.y - 0.5f);
            EXPECT_TRUE(icon.min.x >= plate.min.x && icon.max.x <= plate.max.x);
            EXPECT_LT(icon.max.y, feet);
        }

        // Per skill: the number on its front icon, and in how many places its icons lie.
        std::map<std::string, std::pair<std::string, std::size_t>> shown;
        std::map<std::string, std::set<std::pair<float, float>>> places;
        for (const Node* icon : Gui().topPanelController->gainedCarrier->Children()) {
            const std::string_view picture = icon->Child(0).Get<Image>().GetSprite().Name();
            const auto skill = std::ranges::find(Choice().skillSettings, picture,
                                                 [](const SkillSetting& each) { return each.skillIcon.Name(); });
            ASSERT_NE(skill, Choice().skillSettings.end());
            const std::string name = EnumName(skill->skillType);
            const Vec2 place = OnScreen(*icon, icon->Get<UiRect>().LocalRect()).min;
            places[name].emplace(std::round(place.x), std::round(place.y));
            const Node& count = *icon->FindChild("Count");
            shown[name] = {count.IsActive() ? count.Get<Label>().Text() : "", places[name].size()};
        }
        std::map<std::string, std::pair<std::string, std::size_t>> expected;
        for (const auto [type, taken] : levels) {
            const int most = Choice().SettingOf(type).maxUpgrade;
            expected[EnumName(type)] = {std::to_string(most < 0 ? taken : std::min(taken, most)), 1};
        }
        EXPECT_EQ(shown, expected);
    }
}

// The choice's row shows only the skills that have a highest level, so only the run's row meets a skill without one.
TEST_F(UpgradeChoice, ASkillTakenScoresOfTimesKeepsItsDeckWithinTheRunsRow) {
    LaunchIntoRun();
    for (int i = 0; i < 60; ++i) Choice().UpgradeLevelUp(Dmg);
    Choice().UpgradeLevelUp(FireRate);
    RunFrames(2);
    ExpectEverySkillLegible(*Gui().topPanelController->gainedCarrier, 2);
}

TEST_F(UpgradeChoice, EachPoolOffersItsOwn) {
    LaunchIntoRun();
    EXPECT_EQ(Draw(), (Types{Ricochet, ElectricBullet, ExtraBarrel, DiagonalBullets, ThrowMolotov, Dmg}));
    EXPECT_EQ(Draw(true),
              (Types{Ricochet, ElectricBullet, ExtraBarrel, DiagonalBullets, HomingArrow, MagicalSword, Dmg}));

    Levels().isFirstGame = false;
    constexpr auto all = EnumValues<UpgradeType>();
    Types general(all.begin(), all.end());
    general.erase(EnemySlowdown);
    general.erase(Heal);
    EXPECT_EQ(Draw(), general) << "nothing is locked before the first opening";

    EarnAPick();
    HeroBar().currentHp = 99;
    Exhaust({Shield, FireRate});
    general.insert(Heal);
    std::erase_if(general, [](UpgradeType type) {
        return type == Shield || type == FireRate || Choice().SettingOf(type).unlockLevel > 1;
    });
    EXPECT_EQ(Draw(), general);
    EXPECT_FALSE(general.contains(Evasion));

    Exhaust({Ricochet, ElectricBullet, ExtraBarrel, DiagonalBullets, HomingArrow});
    EXPECT_TRUE(Draw(true).contains(Armor)) << "two are too few for the bonus pick";
}

TEST_F(UpgradeChoice, LevelsStopAtTheirCapsAndTheDrawIsPaddedWithDamage) {
    LaunchIntoRun();
    Levels().isFirstGame = false;
    constexpr auto all = EnumValues<UpgradeType>();
    Exhaust({all.begin(), all.end()});
    Choice().UpgradeLevelUp(static_cast<UpgradeType>(31));

    const PerUpgrade& levels = Choice().upgradeLevels;
    EXPECT_EQ(levels[Dmg], 10);
    EXPECT_GT(UpgradeConstants::HomingArrowInterval(levels[HomingArrow]), 0);
    EXPECT_GT(UpgradeConstants::MagicalSwordInterval(levels[MagicalSword]), 0);
    EXPECT_LT(Hero().Stats().GetStat(StatType::Evasion), 1);
    EXPECT_FLOAT_EQ(Hero().Stats().GetStat(StatType::Knockback), 0.6f + 0.25f * (levels[Knockback] - 1));
    EXPECT_EQ(Hero().attacker->upgradeThrowableWeapons.size(), 3u);
    EXPECT_EQ(Choice().PickUpgrades(false, 16, false).size(), 16u);

    EarnAPick();
    EXPECT_EQ(Choice().upgradeCarrier->FindAllInChildren<Button>().size(), 2u) << "armor, and damage only once";
    TapFirstCard();
    EXPECT_TRUE(game.RunUntil(1, [] { return !Choice().isActive; }));
}

TEST_F(UpgradeChoice, CardsDescribeTheNextLevel) {
    LaunchIntoRun();
    const std::pair<UpgradeType, std::string_view> atSecondLevel[] = {
        {MaxHp, "Max HP +50%"},
        {Heal, "Restore 40% of your max hp."},
        {Penetration, "Piercing bullets.\n(+2 extra targets)"},
        {AttackRange, "Range +24%"},
        {Bloodthirst, "60% chance to restore 2% HP on enemy kill."},
        {ThrowKnife, "Throw a Lv.2 Knife every 8 seconds."},
        {DiagonalBullets, "+4 Diagonal projectiles."},
        {Rage, "Gain +30% damage when HP is below 40%."},
        {MagicalSword, "Summons a magical sword to strike enemies every 6 seconds."},
    };
    for (const auto& [type, text] : atSecondLevel) {
        Choice().UpgradeLevelUp(type);
        EXPECT_EQ(Choice().DescriptionFromType(type), text);
    }
}

TEST_F(UpgradeChoice, SavedReRollsComeBeforeTheVideoWhichKeepsItsInterval) {
    Configure(R"({"GameplayConfig": {"reRollShowInterval": 2}})");
    PutProgress({.availableRerollCount = 1, .upgrades = NewSharedList<UpgradeType>({MaxHp})});
    LaunchIntoRun();
    Gameplay().LevelUp();
    ASSERT_TRUE(game.RunUntil(3, GameplayManager::isGamePaused));
    RunSeconds(0.2);
    EXPECT_TRUE(IsTextVisible("Re-Roll (1 Left)"));
    Tap("ReRollButton");
    RunSeconds(1);

    EXPECT_EQ(SavedProgress().availableRerollCount, 0);
    EXPECT_TRUE(GameplayManager::isGamePaused());
    EXPECT_TRUE(IsTextVisible("Re-Roll Upgrades"));
    EXPECT_TRUE(IsTextVisible("Your skills")) << "although its first typing was cut short";

    TapFirstCard();
    RunSeconds(1);
    EarnAPick();
    EXPECT_FALSE(IsTextVisible("Re-Roll")) << "level 3";
}

TEST_F(UpgradeChoice, OneBonusPickFollowsALevelUpAndCostsNoEarnedPick) {
    Configure(R"({"GameFlowConfig": {"bonusRvChance": 1}})");
    PutProgress({.level = 2});
    LaunchIntoRun();
    EarnAPick();
    TapFirstCard();
    RunSeconds(1.5);
    ASSERT_TRUE(IsTextVisible("BONUS"));
    // Each card's video badge hangs below it, where a finger goes for it.
    const std::vector<Rect> badges = UiSurvey::LocateAll("Video");
    ASSERT_EQ(badges.size(), 3u);
    Fingers(game).Tap(badges.back().Center());
    RunSeconds(3);
    EXPECT_FALSE(Choice().isActive);
    EXPECT_EQ(SavedProgress().upgrades->size(), 2u);

    EarnAPick();
    TapFirstCard();
    RunSeconds(1.5);
    Tap("ResumeButton");
    RunSeconds(3);
    EXPECT_FALSE(GameplayManager::isGamePaused());
    EXPECT_EQ(SavedProgress().upgrades->size(), 3u);
}

TEST_F(UpgradeChoice, TheFirstWaveHasNoBonusAndOwedPicksFollowEachOther) {
    Configure(R"({"GameFlowConfig": {"bonusRvChance": 1}})");
    LaunchIntoRun();
    Gameplay().LevelUp();
    EarnAPick();
    TapFirstCard();
    RunSeconds(1);
    EXPECT_FALSE(Choice().isActive);

    AwaitCards();
    TapFirstCard();
    RunSeconds(3);
    EXPECT_FALSE(Choice().isActive);
    EXPECT_EQ(SavedProgress().upgrades->size(), 2u);
}

}  // namespace
