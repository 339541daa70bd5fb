/*
 * Checks the talents from their tables up to the running game. Experience collected in a wave is
 * turned into saved levels when the wave ends, the level sets the title and how many talents can
 * be bought, and a bought talent changes the player's stats, magazine or drops. The table tests
 * need no game; the others launch one, and most of them put a save in place first. What the player
 * is told about a level comes later than the saved level, so tests of texts and cards let time
 * run.
 */
#include "engine/prefs/Record.h"
#include "engine/render/text/WorldText.h"
#include "engine/ui/graphics/Label.h"
#include "game/combat/CharEquipment.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/widgets/AmmoDisplayController.h"
#include "game/core/CoreTest.h"
#include "game/menus/FeatureDisplay.h"
#include "game/menus/HeaderController.h"
#include "game/ui/GUIManager.h"

namespace {

TEST(TalentTableTest, TheCurveAndTheTitlesRunPastTheLastLevel) {
    // Past the last level the fifth power no longer fits an int.
    const std::pair<int, int> required[] = {{1, 2000},        {2, 3221},        {3, 4976},
                                            {62, 36'084'587}, {63, 38'698'352}, {65, 44'380'132}};
    // The level is what is needed to leave that level: 2000 takes a player from 1 to 2, and 3221
    // more from 2 to 3.
    for (auto [level, xp] : required) EXPECT_EQ(TalentManager::CalculateXpAmountFor(level), xp) << level;

    // A title lasts three levels: 1 to 3 are the first, 4 to 6 the second, and 61 to 63 the last.
    // Level 64 would begin another, so it shows that the lookup stops at the last title.
    const std::pair<int, std::string_view> titles[] = {{1, "Initiate"}, {3, "Initiate"}, {4, "Apprentice"},
                                                       {7, "Rookie"},   {60, "Legend"},  {61, "Apex"},
                                                       {63, "Apex"},    {64, "Apex"}};
    for (auto [level, title] : titles) EXPECT_EQ(TalentManager::TitleFor(level), title) << level;
}

TEST(TalentTableTest, EachTalentHasItsOwnStatValueAndPrice) {
    using enum PlayerTalentType;
    using enum StatType;
    using enum CurrencyType;
    // The price follows from the place in the list: 100 gold times index + 1 for a stat talent, so
    // index 48 costs 4900, and 25 premium times index + 1 for a special one, so index 9 costs 250.
    // Special talents that change no stat still carry Damage as their stat type.
    const struct {
        int index;
        bool isSpecial;
        PlayerTalentType type;
        StatType stat;
        float value;
        int cost;
        CurrencyType currency;
    } rows[] = {
        {0, false, Stat, Damage, 0.01f, 100, Gold},          {1, false, Stat, MaxHp, 0.0025f, 200, Gold},
        {4, false, Stat, AttackSpeed, 0.001f, 500, Gold},    {5, false, Stat, Damage, 0.0125f, 600, Gold},
        {7, false, Stat, Critical, 0.0014f, 800, Gold},      {48, false, Stat, ReloadReduction, 0.0028f, 4900, Gold},
        {49, false, Stat, AttackSpeed, 0.0019f, 5000, Gold}, {0, true, SkillAtStart, Damage, 0, 25, Premium},
        {2, true, ReRollSkill, Damage, 3, 75, Premium},      {4, true, BigCriticalBonus, Damage, 0.1f, 125, Premium},
        {9, true, ProjectileBonus, Damage, 1, 250, Premium},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(fmt::format("{} {}", row.index, row.isSpecial));
        // The two kinds are numbered separately, so index 0 names one talent with the flag and
        // another without it.
        const PlayerTalent& talent = TalentManager::GetTalent(row.index, row.isSpecial);
        EXPECT_EQ(std::tuple(talent.talentType, talent.statType, talent.cost, talent.currencyType, talent.isSpecial),
                  std::tuple(row.type, row.stat, row.cost, row.currency, row.isSpecial));
        EXPECT_NEAR(talent.value, row.value, 1e-7);
    }
}

class TalentTest : public CoreTest {
protected:
    /// The saved level and experience after a wave in which that much was collected.
    std::pair<int, int> EndWaveWith(int xp) {
        // Replaces whatever was collected before, so each call stands for one wave with exactly
        // this much.
        Talents().collectedXp = xp;
        Gameplay().OnWaveEndEvent.Raise();
        // Reads the save and not the manager, which also proves that the wave's end wrote the new
        // level.
        const Json saved = SavedJson("player_progress");
        return {saved["talentLevel"], saved["talentXp"]};
    }
};

TEST_F(TalentTest, AWavesExperienceCountsDoubleAndClimbsTheCurve) {
    Put("player_progress", R"({"talentXp":1900})");
    Launch();
    // 100 counts as 200: 1900 + 200 is 2100, which pays the 2000 of level 1 and leaves 100.
    EXPECT_EQ(EndWaveWith(100), std::pair(2, 100));
    EXPECT_EQ(Talents().reqXp, 3221);
    EXPECT_EQ(Talents().collectedXp, 0);
    EXPECT_EQ(Talents().GetPlayerTitle(), "Initiate");

    // The 8300 are the 100 left over and twice 4100. They pay for levels 2 and 3 in one go, and
    // 103 remain.
    EXPECT_EQ(EndWaveWith(4100), std::pair(4, 8300 - 3221 - 4976));
    EXPECT_EQ(Talents().GetPlayerTitle(), "Apprentice");

    // Doubling this amount does not fit an int, so it checks that the sum cannot wrap. The climb
    // ends at level 63 with nothing left over, and the next wave adds nothing.
    EXPECT_EQ(EndWaveWith(largestInt), std::pair(63, 0));
    EXPECT_EQ(EndWaveWith(100), std::pair(63, 0));
    EXPECT_EQ(Talents().GetPlayerTitle(), "Apex");
    RunSeconds(1);
}

// A level above the last can only come from an old or edited save: it keeps the last title and earns nothing more.
TEST_F(TalentTest, ALevelPastTheLastKeepsTheLastTitleAndEarnsNothing) {
    Put("player_progress", R"({"talentLevel":70,"talentXp":500})");
    Launch();
    WaitForPlayer();
    RootManager::uiManager->UpdateHeader();
    EXPECT_EQ(Talents().GetPlayerTitle(), "Apex");
    EXPECT_EQ(Gui().header->playerTitle->Text(), "Apex");
    // The counts stop at the size of each list, although level 70 is higher than both.
    EXPECT_EQ(Talents().GetUnlockableTalentCount(false), TalentManager::TALENT_COUNT);
    EXPECT_EQ(Talents().GetUnlockableTalentCount(true), TalentManager::SPECIAL_TALENT_COUNT);
    EXPECT_EQ(EndWaveWith(100), std::pair(70, 500));
    // Long enough for the experience and level texts, which the next test sees within half a
    // second, so their absence means something.
    RunSeconds(1);
    EXPECT_THAT(TextsOverPlayer(), testing::IsEmpty());
}

TEST_F(TalentTest, SeveralLevelsAtOnceAreAnnouncedOnceAndAMomentLater) {
    Launch();
    WaitForPlayer();
    // Doubled to 5400, this covers the 2000 and 3221 of the first two levels, hence level 3 and a
    // single announcement for both.
    EndWaveWith(2700);
    RunSeconds(0.3);
    EXPECT_THAT(TextsOverPlayer(), testing::ElementsAre("+ 5400 XP"));
    // The card must not be there yet: it follows only after both texts.
    EXPECT_FALSE(FindInScene<FeatureDisplay>());

    RunSeconds(0.2);
    EXPECT_THAT(TextsOverPlayer(), testing::ElementsAre("+ 5400 XP", "Leveled Up!"));
    RunSeconds(3);
    ASSERT_TRUE(FindInScene<FeatureDisplay>());
    const FeatureDisplay& display = *FindInScene<FeatureDisplay>();
    EXPECT_EQ(display.title->Text(), "Level Up!");
    EXPECT_EQ(display.unlocked->Text(), "You are now level 3.");
}

// The title is the saved level's; only the header waits with the level it has told of for the held level-up's card.
TEST_F(TalentTest, AHeldLevelUpChangesTheHeadersTitleWithItsCardButNotThePlayersTitle) {
    Put("player_progress", R"({"talentLevel":3})");
    Launch();
    using Titles = std::pair<std::string, std::string>;
    const auto titles = [] { return Titles(Talents().GetPlayerTitle(), Gui().header->playerTitle->Text()); };
    // Doubled without bonuses: just enough for level 4, the first of the next title.
    Talents().collectedXp = (Talents().reqXp + 1) / 2;
    // With true the level-up is saved at once but its announcement is held until ShowHeldLevelUp.
    Talents().AddCollectedXp(true);
    // Refreshes the header on purpose, so the old title below is what it chooses to show and not a
    // text left over.
    RootManager::uiManager->UpdateHeader();
    EXPECT_EQ(titles(), Titles("Apprentice", "Initiate"));
    Talents().ShowHeldLevelUp(false);
    RunSeconds(0.5);
    EXPECT_EQ(titles(), Titles("Apprentice", "Apprentice"));
}

TEST_F(TalentTest, TheInfiniteWaveKeepsItsExperienceUntilAWaveStarts) {
    Configure(R"({"GameFlowConfig": {"isInfiniteWaveActive": true}})");
    Launch();
    Talents().collectedXp = 100;
    // In the infinite wave the end of a wave does not take the collected experience; the next
    // start clears it.
    Gameplay().OnWaveEndEvent.Raise();
    EXPECT_EQ(Talents().collectedXp, 100);
    Gameplay().OnWaveStartEvent.Raise();
    EXPECT_EQ(Talents().collectedXp, 0);
}

TEST_F(TalentTest, TheLevelLimitsWhatCanBeBought) {
    Launch();
    // Level 1 allows one stat talent and no special one, so after this purchase nothing is left to
    // buy.
    Talents().UnlockTalent(0, false);
    EXPECT_FALSE(Talents().IsThereNewTalentToUnlock());

    // At level 12 the stat talents follow the level, while at 63 both counts stop at the full
    // lists of 50 and 10.
    for (auto [level, stat, special] : {std::tuple(12, 12, 2), {63, 50, 10}}) {
        Talents().SetTalentLevel(level);
        EXPECT_EQ(Talents().GetUnlockableTalentCount(false), stat);
        EXPECT_EQ(Talents().GetUnlockableTalentCount(true), special);
        EXPECT_TRUE(Talents().IsThereNewTalentToUnlock());
    }
}

TEST_F(TalentTest, TheAmmoTalentFillsTheLargerMagazineAndItsWidget) {
    Launch();
    WaitForPlayer();
    Player& player = *Gameplay().player;
    auto& gun = dynamic_cast<RangedWeapon&>(*player.equipment->rightHandWeapon);
    // Nearly empties the magazine, so that a full one afterwards can only come from the talent.
    gun.currentAmmo = 1;
    constexpr int ammoTalent = 7;
    Talents().UnlockTalent(ammoTalent, true);

    const int magazine = gun.Kind().ammoCount;
    // The talent adds a quarter but at least one round: a magazine of 20 becomes 25, and one of 1
    // becomes 2.
    const int larger = magazine + std::max(1, ToInt(0.25f * static_cast<float>(magazine)));
    EXPECT_EQ(gun.currentAmmo, larger);
    EXPECT_EQ(player.ammoDisplay->ammoCount, larger);
}

// A melee weapon has no magazine to enlarge: the counter beside a player who swings one is left empty, whether the
// talent is bought then or was bought before, and a gun taken up later shows the larger magazine.
TEST_F(TalentTest, TheAmmoTalentLeavesTheCounterOfAMeleeWeaponAlone) {
    constexpr int batUid = 102;
    constexpr int ammoTalent = 7;
    PlayerData data;
    const auto bat = std::make_shared<ShopItem>(ShopItem{.uuid = "b", .uid = batUid, .itemType = ItemType::Weapon});
    // The same object stands in both lists: an equipped item is also an owned one.
    data.items = {bat};
    data.equippedItems = {bat};
    Put(PlayerPreferences::PLAYER_PROGRESS, ToJson(data));
    Launch();
    WaitForPlayer();
    const auto counter = [] { return Gameplay().player->ammoDisplay->ammo->Text(); };
    // Without this check an empty counter would prove nothing, as the player might hold another
    // weapon.
    ASSERT_EQ(Gameplay().player->equipment->rightHandWeapon->weaponFamilyType(), WeaponFamilyType::Melee);
    Talents().UnlockTalent(ammoTalent, true);
    EXPECT_EQ(counter(), "") << "bought";
    // Writes the save so that the relaunch begins with the talent already bought, the second case
    // of this test.
    Save().SavePlayerData();

    Restart();
    WaitForPlayer();
    EXPECT_EQ(counter(), "") << "after a restart";
    CharEquipment& equipment = *Gameplay().player->equipment;
    // Taking up a gun must fill the counter with the bonus, although the talent was bought long
    // before.
    equipment.EquipItem(WeaponType::M4);
    const int magazine = dynamic_cast<RangedWeapon&>(*equipment.rightHandWeapon).Kind().ammoCount;
    EXPECT_EQ(counter(), std::to_string(magazine + std::max(1, ToInt(0.25f * static_cast<float>(magazine)))));
}

TEST_F(TalentTest, AllTalentsBoughtGiveTheirBonusesAgainAfterARestart) {
    Launch();
    std::map<CurrencyType, int> spent;
    for (bool isSpecial : {false, true}) {
        for (int i = 0; i < TalentManager::GetTalentCount(isSpecial); ++i) {
            const PlayerTalent& talent = TalentManager::GetTalent(i, isSpecial);
            Talents().UnlockTalent(i, isSpecial);
            Wallet().ConsumeCurrency(talent.currencyType, talent.cost);
            spent[talent.currencyType] += talent.cost;
        }
    }
    // The sums of the whole price lists: 100 to 5000 gold in steps of 100, and 25 to 250 premium
    // in steps of 25.
    EXPECT_EQ(spent, (std::map<CurrencyType, int>{{CurrencyType::Gold, 127'500}, {CurrencyType::Premium, 1375}}));
    // The rerolls are kept with the chapter's progress, not with the player's.
    EXPECT_EQ(SavedJson("chapter_progress")["availableRerollCount"], 3);

    Restart();
    const TalentManager& talents = Talents();
    EXPECT_TRUE(talents.isSkillAtStartUnlocked && talents.isTalentedCriticalUnlocked);
    EXPECT_EQ(std::pair(talents.availableReRollCount, talents.projectileBonus), std::pair(3, 1));
    EXPECT_EQ(
        std::tuple(talents.dropChanceBonus, talents.resourceGainBonus, talents.ammoBonus, talents.movementSpeedBonus),
        std::tuple(0.15f, 0.25f, 0.25f, 0.1f));
    // 100 doubled is 200, and the resource bonus of a quarter makes it 250, still too little for
    // level 2.
    EXPECT_EQ(EndWaveWith(100), std::pair(1, 250));

    WaitForPlayer();
    const ActorStats& stats = Gameplay().player->Stats();
    // A copy, while stats is a reference to the live values and moves with the next call.
    const ActorStats before = stats;
    // Adds every bonus once more on top of those from the launch, so the differences are exactly
    // one full set, whatever the weapon and base stats give.
    talents.ApplyAllPlayerTalents();
    const std::pair<StatType, float> gains[] = {{StatType::Damage, 0.2125f},      {StatType::MaxHp, 0.0475f},
                                                {StatType::Critical, 0.128f},     {StatType::ReloadReduction, 0.019f},
                                                {StatType::AttackSpeed, 0.1645f}, {StatType::Evasion, 0.1f}};
    for (auto [stat, gain] : gains)
        EXPECT_NEAR(stats.GetStat(stat) - before.GetStat(stat), gain, 1e-5) << EnumName(stat);
}

}  // namespace
