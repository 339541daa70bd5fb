/*
 * Checks how putting on, replacing and taking off items changes the hero's stats, hit points,
 * weapons and hand poses. The tests act through Gear(), the hero's equipment in the running game,
 * and read the results from the stats, the health bar, the animator and the weapon holders. Stats
 * and hit points are read at once, while a replaced weapon and the animator are first given time
 * to run.
 */
#include "ActorFixture.h"
#include "engine/anim/Animator.h"
#include "game/core/economy/ContentManager.h"

class Equipment : public ActorFixture {
protected:
    static CharEquipment& Gear() { return *Hero().equipment; }
    static float Stat(StatType type) { return Me().stats.GetStat(type); }
    static float HpFrom(const ShopItemPtr& item) {
        return static_cast<float>(RootManager::contentManager->GetHpAmountOf(*item));
    }

    // The three bonuses differ, so a test can tell which of them count at a given quality. They
    // are powers of two, so the floats can be compared exactly.
    static ShopItemPtr Vest(int uid, ItemQuality quality) {
        ShopItemPtr vest = ShopItem::Create(uid, ItemType::Vest);
        vest->quality = quality;
        vest->itemStats = {{StatType::Critical, 0.25f}, {StatType::Evasion, 0.5f}, {StatType::Headshot, 0.125f}};
        return vest;
    }
};

TEST_F(Equipment, ArmorMovesHitPointsAndAsManyStatsAsItsQualityAllows) {
    const ShopItemPtr epic = Vest(204, ItemQuality::Epic);
    const ShopItemPtr common = Vest(200, ItemQuality::Common);
    Me().GetHit(30);
    Gear().EquipItem(epic);
    EXPECT_EQ(Stat(StatType::Evasion), 0.5f);
    EXPECT_EQ(Stat(StatType::Headshot), 0);

    // The common vest replaces the epic one, so taking off the epic one afterwards must change
    // nothing. The hit of 30 left 70 of 100, and only the common vest's hit points may end up on
    // top of both numbers.
    Gear().EquipItem(common);
    Gear().UnEquipItem(*epic);
    EXPECT_EQ(Stat(StatType::Critical), 0);
    EXPECT_EQ(HeroBar().maxHp, 100 + HpFrom(common));
    EXPECT_EQ(HeroBar().currentHp, 70 + HpFrom(common));

    Gear().UnEquipItem(*common);
    EXPECT_EQ(HeroBar().maxHp, 100);
}

TEST_F(Equipment, ArmorTakenOffAndPutBackOnNeitherKillsNorHeals) {
    const ShopItemPtr vest = Vest(204, ItemQuality::Common);
    Gear().EquipItem(vest);
    const float full = HeroBar().maxHp;
    // Leaves 5 hit points. Taking the vest off stops at 1 and the shortfall is owed: were the vest
    // worth 25, 5 - 25 = -20 would be held at 1 with 21 owed, and putting it back would give 1 +
    // 25 - 21 = 5.
    Me().GetHit(full - 5);
    Gear().UnEquipItem(*vest);
    EXPECT_EQ(HeroBar().currentHp, 1);
    Gear().EquipItem(vest);
    EXPECT_EQ(HeroBar().currentHp, 5);

    Gear().UnEquipItem(*vest);
    HeroBar().Heal(20);
    Gear().EquipItem(vest);
    EXPECT_EQ(HeroBar().currentHp, 25) << "a heal in between counts";

    Gear().UnEquipItem(*vest);
    HeroBar().Heal(HPBarController::toFull);
    Gear().EquipItem(vest);
    EXPECT_EQ(HeroBar().currentHp, full) << "a full heal forgives what was owed";
}

TEST_F(Equipment, ADualWeaponFillsBothHandsUntilItIsReplaced) {
    int changes = 0;
    Gameplay().OnPlayerEquipmentChanged.Subscribe(Hero(), [&] { ++changes; });
    Gear().EquipItem(WeaponType::DualSmg);
    const Ref<Weapon> left = Gear().leftHandWeapon;
    // Putting on the item already worn raises no second change, so the count stays at 1.
    Gear().EquipItem(Gear().GetEquippedItemFor(ItemType::Weapon));
    RunFrames(2);
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->isDualHandled);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Hero().ammoDisplay->ammoCount, 14);

    Gear().EquipItem(WeaponType::Bat);
    RunSeconds(0.5);
    EXPECT_FALSE(left);
    EXPECT_EQ(Hero().animator->animator->CurrentState(1), "MeleeHold");
}

TEST_F(Equipment, AWornWeaponsBonusesFollowItsRank) {
    const ShopItemPtr scorpion = Gear().GetEquippedItemFor(ItemType::Weapon);
    scorpion->quality = ItemQuality::Epic;
    // The quality was raised on an item already worn, with no equipping to apply it, so this call
    // brings the stats in line.
    Gear().UpdateSyncIfNecessary(scorpion);
    EXPECT_FLOAT_EQ(Stat(StatType::Damage), 0.15f);
    EXPECT_FLOAT_EQ(Stat(StatType::AttackSpeed), 0.1f);

    Gear().EquipItem(WeaponType::M4);
    EXPECT_EQ(Stat(StatType::Damage), 0);
    EXPECT_EQ(Stat(StatType::AttackSpeed), 0);
}

TEST_F(Equipment, UnknownSavedItemsAreKeptButNotWorn) {
    PlayerPreferences& preferences = PlayerPreferences::Instance();
    preferences.playerData.equippedItems = {ShopItem::Create(9998, ItemType::Weapon),
                                            ShopItem::Create(9999, ItemType::Vest)};
    // The items must be among the owned ones as well as the worn ones, and saved before the
    // restart that loads them.
    preferences.playerData.items = preferences.playerData.equippedItems;
    preferences.SavePlayerData();
    RestartIntoRun();

    // An unknown weapon gives way to a Scorpion, while an unknown vest leaves its slot empty.
    EXPECT_EQ(Gear().rightHandWeapon->weaponType(), WeaponType::Scorpion);
    EXPECT_FALSE(Gear().GetEquippedItemFor(ItemType::Vest));
    EXPECT_TRUE(PlayerPreferences::Instance().IsBought(9999));
}

// Every pose is the plain grip in the game, so here each is marked by its place in the list.
TEST_F(Equipment, EachWeaponFamilyTakesItsPoseForEachState) {
    CharEquipment& gear = Gear();
    const std::array poses{&gear.dualWeap_Left, &gear.dualWeap_Right, &gear.idle_pistol, &gear.run_pistol,
                           &gear.shoot_pistol,  &gear.idle_rifle,     &gear.run_rifle,   &gear.shoot_rifle,
                           &gear.idle_melee,    &gear.run_melee,      &gear.idle_throw,  &gear.run_throw};
    for (std::size_t place = 0; place < poses.size(); ++place) {
        // Marks run from 1 to 12, so no two poses agree: idle_pistol, third in the list, gets x =
        // 3 and a turn of 30 about y.
        const float mark = static_cast<float>(place + 1);
        *poses[place] = {.localRotation = {0, 10 * mark, 0}, .localPosition = {mark, 0, 0}};
    }
    const auto expectPose = [](const Node& holder, const HandPose& pose) {
        EXPECT_EQ(holder.LocalPosition(), pose.localPosition);
        EXPECT_THAT(holder.LocalEuler(), IsNear(pose.localRotation, 0.01f));
    };

    using enum CharState;
    struct Case {
        WeaponType weapon;
        CharState state;
        const HandPose& pose;
    };
    // Melee and thrown weapons have no shooting pose, so Attack expects their idle one.
    const Case cases[] = {
        {WeaponType::Bat, Idle, gear.idle_melee},   {WeaponType::Bat, Run, gear.run_melee},
        {WeaponType::Bat, Attack, gear.idle_melee}, {WeaponType::Glock, Idle, gear.idle_pistol},
        {WeaponType::Glock, Run, gear.run_pistol},  {WeaponType::Glock, Attack, gear.shoot_pistol},
        {WeaponType::M4, Idle, gear.idle_rifle},    {WeaponType::M4, Run, gear.run_rifle},
        {WeaponType::M4, Attack, gear.shoot_rifle}, {WeaponType::Knife, Idle, gear.idle_throw},
        {WeaponType::Knife, Run, gear.run_throw},   {WeaponType::Knife, Attack, gear.idle_throw},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(test.weapon), EnumName(test.state)));
        gear.EquipItem(test.weapon);
        gear.FixWeaponTransform(test.state);
        expectPose(*gear.weaponParent, test.pose);
    }

    gear.EquipItem(WeaponType::DualSmg);
    for (const CharState state : {Idle, Run, Attack}) {
        gear.FixWeaponTransform(state);
        expectPose(*gear.weaponParent, gear.dualWeap_Right);
        expectPose(*gear.leftHandWeaponParent, gear.dualWeap_Left);
    }
}
