/*
 * Pins down what the save manager stores, under which keys and in what exact form, and the rules
 * for owning, equipping and removing items and ultimates. Most checks change the state through
 * Save(), restart the game and look at what was loaded again, so they cover writing and reading
 * together. The last test works on a ChapterProgress alone, without a launch.
 */
#include "engine/prefs/PrefsDatabase.h"
#include "game/core/CoreTest.h"

using enum ItemType;
using testing::ElementsAre;

namespace {

class SaveTest : public CoreTest {
protected:
    static std::vector<int> Uids(const std::vector<ShopItemPtr>& items) {
        std::vector<int> uids;
        for (const ShopItemPtr& item : items) uids.push_back(item->uid);
        return uids;
    }
};

TEST_F(SaveTest, ANewSaveHasExactlyTheseFieldsAndKeepsThem) {
    // The same starter text appears under both "items" and "equippedItems", because a worn item is
    // written out in full in each list.
    const std::string starter = R"({"uuid":"initial_item_weapon","uid":150,"itemType":0,"quality":0,"qualityLevel":0,)"
                                R"("subQualityLevel":0,"level":1,"itemStats":[]})";
    const std::map<std::string, std::string> expected{
        {"player_progress",
         R"({"talentLevel":1,"talentXp":0,"currencyGold":0,"currencyPremium":0,"currencyEnergy":40,)"
         R"("currencyWeaponEssence":0,"items":[)" +
             starter + R"(],"equippedItems":[)" + starter +
             R"(],"pets":[],)"
             R"("chapterStatuses":[{"level":1,"difficulty":1,"isCompleted":false}],"unlockedTalents":[]})"},
        {"chapter_progress",
         R"({"chapter":1,"level":1,"playerLevel":1,"hp":100,"armor":0,"resource":0,"baseLevel":1,)"
         R"("availableRerollCount":0,"collectedGold":0,"collectedPremium":0,"collectedWeaponEssence":0,)"
         R"("upgrades":[],"items":[],"expandZones":[],"hireZones":[],"turretZones":[],"zonePayments":[],"upgradesOwed":0,)"
         R"("maxHp":0,"owedHp":0})"},
        {"ultimate_skills_progress", R"({"ultimateSkills":[{"ultimateType":3,"currentRank":0,"currentLevel":1}]})"},
    };

    // The first launch starts with an empty store and the second loads what the first wrote, so
    // equal texts show that a new save survives a round trip unchanged.
    for (const char* launch : {"first", "second"}) {
        SCOPED_TRACE(launch);
        game.Launch();
        Save().SavePlayerData();
        Save().SaveChapterProgress();
        Save().SaveUltimateSkillsData();
        game.Quit();
        for (const auto& [key, text] : expected) EXPECT_EQ(Saved<std::string>(key), text);
        EXPECT_FALSE(game.Get("dynamic_hardness"));
    }
}

TEST_F(SaveTest, AFirstLaunchWritesExactlyTheseKeysAndASecondChangesNone) {
    const auto playBriefly = [this] {
        Restart();
        RunSeconds(1);
        game.Quit();
        // The database file is read only after the game has quit, so what counts is what reached
        // the disk.
        return PrefsDatabase(game.settings.dataFolder / "save.db", PrefsDatabase::Mode::OpenExisting).ReadAll();
    };
    const PrefValues first = playBriefly();
    std::vector<std::string> keys;
    for (const auto& entry : first) keys.push_back(entry.first);
    // The match is exact, so a key newly written at launch fails here until it is listed.
    // "player_progress" and "ultimate_skills_progress" are absent because a short first session
    // does not save them.
    EXPECT_THAT(keys, testing::UnorderedElementsAre(
                          "chapter_progress", "is_first_game", "last_energy_timer_start_time", "Game_Options",
                          "MISSIONS", "MISSIONS_DAILY_DATE", "MISSIONS_WEEKLY_DATE", "OVERALL_REWARD_QUEST_AMOUNT",
                          "dailyRvGiftResetDay", "dailyRvGift_Chest", "dailyRvGift_Gold", "dailyRvGift_PremiumCurrency",
                          "dailyRvGift_Energy", "dailyRvGift_WeaponEssence", "dailyRvGift_SaleItem",
                          "dailyRvGift_SaleCurrency", "dailyRvGift_saleItemJson", "dailyRvGift_saleCurrencyString",
                          "totalPlaytimeAmount", "FeatureProgress"));
    for (const auto& [key, value] : playBriefly()) {
        // It lists the tabs' instance numbers, which differ in every launch.
        if (key != "FeatureProgress") EXPECT_EQ(value, first.at(key)) << key;
    }
}

TEST_F(SaveTest, LoadingWritesNothingAndAbsentKeysHaveTheirDefaults) {
    game.Launch();
    // The snapshot is taken after the launch, so the launch's own writes do not count and only the
    // getters below are tested.
    const PrefValues before = Service<Prefs>().All();

    EXPECT_FALSE(Save().IsThereSavedProgress());
    EXPECT_EQ(Save().GetLoginRewardsLastDay(), -1);
    EXPECT_EQ(Save().GetEquippedUltimateSkill().value().ultimateType, PlayerUltiType::RocketBarrage);
    EXPECT_EQ(Save().GetDefaultWeapon(), Save().GetEquippedItemFor(Weapon));
    EXPECT_THAT(Save().dynamicHardness.hardness, ElementsAre(1.0f));
    EXPECT_EQ(Service<Prefs>().All(), before);

    // This comes after the comparison because asking changes the answer: the first call stores
    // "is_first_game", and the second then returns false.
    EXPECT_TRUE(Save().IsFirstGame());
    EXPECT_FALSE(Save().IsFirstGame());
}

TEST_F(SaveTest, CountersFlagsAndDatesGoUnderTheirKeys) {
    const std::string noon = "5250399314427387904";
    // A stored "-5" is not accepted as a start time. The getter returns the present time instead
    // and stores it, as the check after quitting shows.
    Put("last_energy_timer_start_time", "-5");
    Put("number_of_deaths", 6);
    game.Launch();
    EXPECT_EQ(Save().GetLastEnergyTimerStartTime(), DateTime::UtcNow());
    Save().SetLoginRewardClaimingDay(3);
    Save().SetLoginRewardLastDay(200);
    Save().SetLoginRewardsStartDate();
    Save().InGameTutorialSeen();
    Save().UltimateTutorialDone();
    Save().PlayerDead();
    Save().IsFirstGame();
    Save().EquipUltimateSkill(PlayerUltiType::Berserker);
    game.Quit();

    const PrefValues integers{
        {"login_rewards_claimed_day", 3},    {"login_rewards_last_day", 200}, {"is_any_tutorial_seen", 1},
        {"is_ultimate_tutorial_done", 1},    {"number_of_deaths", 7},         {"is_first_game", 1},
        {"ultimate_skills_equipped_uid", 18}};
    // The variants are compared by type as well as by value, so a 3 stored as text or as a float
    // would fail.
    for (const auto& [key, value] : integers) EXPECT_EQ(game.Get(key), value) << key;
    // These two are stored as numbers in text form. They may be up to one second's ticks away from
    // the expected time.
    for (const char* key : {"login_rewards_start_day", "last_energy_timer_start_time"}) {
        EXPECT_NEAR(std::stoll(Saved<std::string>(key)) - std::stoll(noon), 0, TimeSpan::ticksPerSecond) << key;
    }
}

TEST_F(SaveTest, AWeaponIsOwnedOnceAndArmourAnyNumberOfTimes) {
    Launch();
    Save().AddNewItem(ShopItem::Create(150, Weapon));
    Save().AddNewWeapon(*Ui().GetWeaponPresentableFrom(WeaponType::Awp));
    Save().AddNewWeapon(*Ui().GetWeaponPresentableFrom(WeaponType::Awp));
    Save().AddNewItem(ShopItem::Create(350, Helmet));
    Save().AddNewItem(ShopItem::Create(350, Helmet));

    Restart();
    // The starter 150 was already owned and the Awp, 152, was added twice, so each is listed once.
    // Both helmets stay although they share the uid 350.
    EXPECT_THAT(Uids(Save().playerData.items), ElementsAre(150, 152, 350, 350));
    EXPECT_EQ(Save().GetItemFor(152)->quality, ItemQuality::Epic);
}

TEST_F(SaveTest, EquippingReplacesInPlaceAndNeedsOwnershipOnlyOfWeapons) {
    Launch();
    // None of these four is owned. The armour is put on all the same, and vest 201 takes the place
    // of vest 200 ahead of the boots, while weapon 151 is refused and the starter stays in hand.
    for (auto [uid, type] : {std::pair{200, Vest}, {300, Boots}, {201, Vest}, {151, Weapon}}) {
        Save().UpdateEquippedItem(ShopItem::Create(uid, type));
    }
    Restart();
    EXPECT_THAT(Uids(Save().playerData.equippedItems), ElementsAre(150, 201, 300));

    Save().UnEquipItem(*Save().GetEquippedItemFor(Vest));
    const ShopItemPtr weapon = Save().GetDefaultWeapon();
    weapon->level = 9;
    // Owned and worn items are saved as two lists, so the new level must reach the worn weapon
    // too, and that is where it is read after the restart.
    Save().UpdateItem(weapon);
    Restart();
    EXPECT_THAT(Uids(Save().playerData.equippedItems), ElementsAre(150, 300));
    EXPECT_EQ(Save().GetEquippedItemFor(Weapon)->level, 9);
}

TEST_F(SaveTest, RemovingSparesTheStarterAndMayLeaveAnItemWorn) {
    Launch();
    const ShopItemPtr vest = ShopItem::Create(200, Vest);
    Save().AddNewItem(vest);
    Save().UpdateEquippedItem(vest);

    EXPECT_FALSE(Save().RemoveItem(*Save().GetDefaultWeapon()));
    // With false as the second argument the vest leaves the owned items but stays on, so a worn
    // item need not be found among the owned ones.
    EXPECT_TRUE(Save().RemoveItem(*vest, false));
    Restart();
    EXPECT_THAT(Uids(Save().playerData.items), ElementsAre(150));
    EXPECT_TRUE(Save().IsEquipped(*vest));
}

TEST_F(SaveTest, UltimatesAreUpdatedInPlaceAndOnlyOwnedOnesCountAsEquipped) {
    Launch();
    // The choice is stored without a check of ownership, and the getter returns nothing until the
    // ultimate is owned. Once it is added below, the earlier choice takes effect without being
    // made again.
    Save().EquipUltimateSkill(PlayerUltiType::UfoCall);
    EXPECT_FALSE(Save().GetEquippedUltimateSkill());

    Save().AddOrUpdateUltimateSkill({PlayerUltiType::UfoCall, 1, 12});
    // A new save already owns this ultimate, so its entry is overwritten where it stands, before
    // UfoCall. The numbers are the rank and then the level.
    Save().AddOrUpdateUltimateSkill({PlayerUltiType::RocketBarrage, 2, 40});
    Restart();
    EXPECT_EQ(Saved<std::string>("ultimate_skills_progress"),
              R"({"ultimateSkills":[{"ultimateType":3,"currentRank":2,"currentLevel":40},)"
              R"({"ultimateType":10,"currentRank":1,"currentLevel":12}]})");
    EXPECT_EQ(Save().GetEquippedUltimateSkill().value().currentLevel, 12);
}

TEST(ChapterProgressTest, ACloneSharesListsUntilOneIsReplaced) {
    ChapterProgress progress;
    progress.items->push_back(std::make_shared<ShopItem>());
    // Clone copies plain fields such as hp but shares the lists, so an upgrade pushed through the
    // backup also appears in the original. To keep a backup's list intact, give the original a new
    // list, as is done with items below, rather than changing the shared one.
    ChapterProgress backup = progress.Clone();
    backup.upgrades->push_back(UpgradeType::Rage);
    backup.hp = 5;
    progress.items = NewSharedList<ShopItemPtr>();

    EXPECT_THAT(*progress.upgrades, ElementsAre(UpgradeType::Rage));
    EXPECT_EQ(progress.hp, 100);
    EXPECT_EQ(backup.items->size(), 1u);
}

}  // namespace
