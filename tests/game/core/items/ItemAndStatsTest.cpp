/*
 * Checks how items are rolled, copied and ranked up, and how actor stats combine chances. Rolled
 * values are random, so those tests create many items and check that every value stays in its band
 * and that the extremes are actually reached. Stats are compared as shares of GetUpgradeRatioFor,
 * which makes different stat types comparable.
 */
#include <set>

#include <fmt/format.h>

#include "engine/math/Enum.h"
#include "game/core/items/ShopItem.h"
#include "game/core/stats/ActorStats.h"
#include "support/EngineTest.h"

using enum ItemQuality;

namespace {

using ShopItemTest = EngineTest;
using ActorStatsTest = EngineTest;

TEST_F(ShopItemTest, ArmourRollsItsLuckAndFourDifferentStats) {
    std::set<int> lucks;
    std::set<StatType> seen;
    for (int i = 0; i < 300; ++i) {
        const ShopItemPtr boots = ShopItem::Create(300, ItemType::Boots, Unique, 2);
        lucks.insert(boots->subQualityLevel);
        std::set<StatType> own;
        for (const auto& [stat, value] : boots->itemStats) {
            own.insert(stat);
            // The share lies between half the upper end and that end. For Unique with two stars
            // this is 0.225 to 0.45, so the middle is 0.3375 and the half width 0.1125, plus a
            // little for float error.
            EXPECT_NEAR(value / GetUpgradeRatioFor(stat), 0.3375, 0.11251);
        }
        // The set drops duplicates, so four entries mean four different stats. The size is checked
        // before merge moves entries out.
        EXPECT_EQ(own.size(), 4u);
        EXPECT_TRUE(boots->IsSound());
        seen.merge(own);
    }
    // In 300 items both ends of the luck range should turn up.
    EXPECT_EQ(std::pair(*lucks.begin(), *lucks.rbegin()), std::pair(-10, 10));
    EXPECT_EQ(seen.size(), 7u);
}

// Every stat's roll lies between half the quality's upper end and that end, in shares of an in-run upgrade.
TEST_F(ShopItemTest, EachQualityRollsItsArmourStatsWithinItsOwnBand) {
    // Stars raise the upper end: Legendary goes from 21 at two stars to 27 at four, which is 3 per
    // star.
    const struct {
        ItemQuality quality;
        int stars, upperPercent;
    } cases[] = {{Common, 0, 2}, {Rare, 0, 4}, {Epic, 2, 9}, {Legendary, 2, 21}, {Legendary, 4, 27}, {Unique, 0, 35}};
    for (const auto& [quality, stars, upperPercent] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(quality), stars));
        EXPECT_EQ((ShopItem{.quality = quality, .qualityLevel = stars}).QualityStatValue(), upperPercent);
        const float upper = static_cast<float>(upperPercent) / 100;
        // Starting at the opposite ends lets the rolls themselves set both extremes.
        float lowest = upper, highest = 0;
        for (int i = 0; i < 200; ++i) {
            const ShopItemPtr helmet = ShopItem::Create(310, ItemType::Helmet, quality, stars);
            for (const auto& [stat, value] : helmet->itemStats) {
                const float share = value / GetUpgradeRatioFor(stat);
                lowest = std::min(lowest, share);
                highest = std::max(highest, share);
            }
        }
        // The factors next to 1 only absorb float error. The two checks after them demand rolls
        // close to both ends, so a band that is too narrow fails as well.
        EXPECT_GE(lowest, upper / 2 * 0.9999f);
        EXPECT_LE(highest, upper * 1.0001f);
        EXPECT_LT(lowest, upper * 0.52f);
        EXPECT_GT(highest, upper * 0.98f);
    }
    // A quality past the last one has no band and gives zero.
    EXPECT_EQ((ShopItem{.quality = static_cast<ItemQuality>(7)}).QualityStatValue(), 0);
}

// What equipment makes for a weapon kind rolls nothing, even for armour.
TEST_F(ShopItemTest, APlainItemIsCommonWithoutLuckOrStats) {
    const ShopItemPtr plain = ShopItem::Create(200, ItemType::Vest);
    EXPECT_EQ(std::tuple(plain->Rank(), plain->subQualityLevel, plain->level), std::tuple(ItemRank{}, 0, 1));
    EXPECT_TRUE(plain->itemStats.empty());
    // Items with the same uid are still separate instances, told apart by their uuid.
    EXPECT_NE(plain->uuid, ShopItem::Create(200, ItemType::Vest)->uuid);
}

TEST_F(ShopItemTest, CopiesAndRankUpsAreNewInstances) {
    const ShopItemPtr vest = ShopItem::Create(200, ItemType::Vest, Rare, 0);
    const ShopItemPtr copy = ShopItem::Create(*vest);
    EXPECT_NE(copy->uuid, vest->uuid);
    // A copy keeps the rolled stats instead of rolling again; index 3 is the last of the four.
    EXPECT_EQ(copy->itemStats.at(3).value, vest->itemStats.at(3).value);

    const ShopItemPtr gun = ShopItem::Create(151, ItemType::Weapon, Epic, 3);
    const ShopItemPtr better = gun->WeaponRankedUpItem(ItemRank{Legendary, 0}, 57);
    EXPECT_NE(better->uuid, gun->uuid);
    EXPECT_EQ(better->Rank(), (ItemRank{Legendary, 0}));
    // The new item takes the level passed in, and its luck is 1.
    EXPECT_EQ(std::pair(better->level, better->subQualityLevel), std::pair(57, 1));
    EXPECT_TRUE(better->itemStats.empty());
    // An empty rank, as GetNextQualityFor gives at the top of the ladder, makes no item.
    EXPECT_FALSE(gun->WeaponRankedUpItem(std::nullopt, 57));
}

TEST_F(ActorStatsTest, ChancesAddUpAndCertaintyDrawsNoNumber) {
    constexpr auto ricochet = ActorAbilityType::Ricochet;
    ActorStats stats;
    EXPECT_FALSE(stats.Can(ricochet));

    stats.IncreaseActorAbilityChance(ricochet, 0.5f);
    stats.AddActorAbility(ricochet);
    int successes = 0;
    for (int i = 0; i < 1000; ++i) successes += stats.Can(ricochet);
    // The standard deviation for 1000 draws at one half is about 16, so 60 leaves ample room for
    // chance.
    EXPECT_NEAR(successes, 500, 60);

    // 0.5 + 0.5 makes the ability certain.
    stats.IncreaseActorAbilityChance(ricochet, 0.5f);
    // This is a copy of the generator's state. If Can drew a number, the real generator would be
    // one step ahead and the next values would differ.
    Random untouched = Rng();
    EXPECT_TRUE(stats.Can(ricochet));
    EXPECT_EQ(Rng().Next(), untouched.Next());

    stats.RemoveActorAbility(ricochet);
    // Removing the ability ends it even though its chance had reached 1.
    EXPECT_FALSE(stats.Can(ricochet));
}

TEST_F(ActorStatsTest, AChancedEffectLeavesOneWithAnotherTriggerAlone) {
    ActorStats stats;
    // The same effect, but triggered by time, so it must not take part in the merging.
    stats.commonWeaponAbilities.push_back({BulletEffect::Fire, WeaponAbilityTriggerType::Time, 3});
    stats.IncreaseChancedWeaponAbility(BulletEffect::Fire, 0.5f);
    stats.IncreaseChancedWeaponAbility(BulletEffect::Fire, 0.5f);

    ASSERT_EQ(stats.commonWeaponAbilities.size(), 2u);
    EXPECT_EQ(stats.commonWeaponAbilities[0].value, 3);
    // Both increases went into one new entry, 0.5 + 0.5 = 1, instead of adding two.
    EXPECT_EQ(stats.commonWeaponAbilities[1].value, 1);
}

}  // namespace
