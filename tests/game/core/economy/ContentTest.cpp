/*
 * Checks the rules for item ranks, prices, ultimates, armour and chests. The rank, price and
 * salvage rules are static functions of their arguments, so those tests need no launched game. The
 * ContentTest cases launch it, because ultimates, sales and the chest countdown work on saved
 * state. Several expected values build on each other: salvage adds up the rank and level prices,
 * and a sale pays what SellPriceOf gives.
 */
#include "game/core/CoreTest.h"

using enum ItemQuality;

namespace {

using ContentTest = CoreTest;
using Salvage = ContentManager::SalvageCost;

TEST(RankLadderTest, ClimbsAndDescendsThroughEveryRank) {
    struct Step {
        ItemRank rank;
        // The essence is the price of leaving this rank for the next one, and the level cap is the
        // one that holds while the item stays at this rank.
        int levelCap, essence;
    };
    // Caps grow by 30 per star in Epic and Legendary and by 50 per star in Unique.
    const Step ladder[] = {{{Common, 0}, 20, 10},      {{Rare, 0}, 50, 40},        {{Epic, 0}, 80, 80},
                           {{Epic, 1}, 110, 80},       {{Epic, 2}, 140, 80},       {{Epic, 3}, 170, 250},
                           {{Legendary, 0}, 200, 500}, {{Legendary, 1}, 230, 500}, {{Legendary, 2}, 260, 500},
                           {{Legendary, 3}, 290, 500}, {{Legendary, 4}, 320, 500}, {{Unique, 0}, 350, 500},
                           {{Unique, 1}, 400, 500},    {{Unique, 2}, 450, 500}};

    // Each row checks both directions: the rank reached by climbing from the row before must be
    // this one, and descending from it must lead back to that row. The lowest rank has nothing
    // below it.
    std::optional<ItemRank> below;
    std::optional<ItemRank> climbed = ItemRank();
    for (const auto& [rank, levelCap, essence] : ladder) {
        SCOPED_TRACE(levelCap);
        EXPECT_EQ(climbed, rank);
        EXPECT_EQ(ContentManager::GetPrevQualityFor(rank.quality, rank.qualityLevel), below);
        EXPECT_EQ(ContentManager::GetMaxUpgradeLevelFor(rank.quality, rank.qualityLevel), levelCap);
        EXPECT_EQ(ContentManager::GetRankUpPriceFor(rank.quality, rank.qualityLevel), essence);
        below = rank;
        climbed = ContentManager::GetNextQualityFor(rank.quality, rank.qualityLevel);
    }
    // The top rank has no next one, so the climb ends empty.
    EXPECT_FALSE(climbed);
}

// Ranks off the ladder can only come from an edited save: each rule still answers, and the way down ends.
TEST(RankLadderTest, RanksOffTheLadderStillClimbAndDescend) {
    // Caps go on by the same step beyond the last star: Unique 3 gives 350 + 3 * 50 = 500 and
    // Legendary 6 gives 200 + 6 * 30 = 380. Common and Rare ignore their stars, so Rare 2 keeps
    // the cap of 50.
    const struct {
        ItemRank rank;
        std::optional<ItemRank> next, prev;
        int levelCap, essence;
    } cases[] = {
        {{Unique, 3}, ItemRank{Unique, 0}, ItemRank{Unique, 2}, 500, 500},
        {{Rare, 2}, ItemRank{Epic, 0}, ItemRank{Common, 0}, 50, 40},
        {{Common, 1}, ItemRank{Rare, 0}, ItemRank{Common, 0}, 20, 10},
        {{Legendary, 6}, ItemRank{Unique, 0}, ItemRank{Legendary, 5}, 380, 500},
    };
    for (const auto& [rank, next, prev, levelCap, essence] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(rank.quality), rank.qualityLevel));
        EXPECT_EQ(ContentManager::GetNextQualityFor(rank.quality, rank.qualityLevel), next);
        EXPECT_EQ(ContentManager::GetPrevQualityFor(rank.quality, rank.qualityLevel), prev);
        EXPECT_EQ(ContentManager::GetMaxUpgradeLevelFor(rank.quality, rank.qualityLevel), levelCap);
        EXPECT_EQ(ContentManager::GetRankUpPriceFor(rank.quality, rank.qualityLevel), essence);
    }
    const auto past = static_cast<ItemQuality>(7);
    // A quality past the last one is read as the lowest for stars and descent, and as the dearest to rank up.
    EXPECT_EQ(ContentManager::GetMaxQualityLevelFor(past), 0);
    EXPECT_EQ(ContentManager::GetPrevQualityFor(past, 2), (ItemRank{Common, 0}));
    // The level cap has a fallback of its own, a value that no row of the ladder holds.
    EXPECT_EQ(ContentManager::GetMaxUpgradeLevelFor(past, 2), 100);
    EXPECT_EQ(ContentManager::GetRankUpPriceFor(past, 2), 500);
    // At most twenty ranks are paid back, however far above its start a weapon is.
    EXPECT_EQ(ContentManager::GetSalvageCost(Unique, 0, Unique, 40, 1), (Salvage{20 * 500, 0}));
}

// Up to the last level below the highest cap, and past that cap.
TEST(RankLadderTest, LevelPricesJumpAtTheirBands) {
    // Within a band the price rises evenly per level, by 50, 100, 150, 200 and then 250, and it
    // jumps where a new band starts. Level 49 costs 200 + 48 * 50 = 2600, but level 50 already
    // costs 5500.
    const std::pair<int, int> prices[] = {{1, 200},      {49, 2600},     {50, 5500},    {79, 8400},
                                          {80, 13'000},  {169, 26'350},  {170, 35'500}, {319, 65'300},
                                          {320, 82'500}, {449, 114'750}, {500, 127'500}};
    for (auto [level, price] : prices) EXPECT_EQ(ContentManager::GetUpgradePriceFor(level), price) << level;
}

TEST(RankLadderTest, SalvageRefundsWhatWasSpentSinceTheStartingRank) {
    // Same rank and level 1 means nothing was spent, so there is no refund at all rather than one
    // of zero.
    EXPECT_FALSE(ContentManager::GetSalvageCost(Epic, 1, Epic, 1, 1));
    EXPECT_EQ(ContentManager::GetSalvageCost(Epic, 1, Epic, 1, 2), (Salvage{0, 200}));
    // Essence comes first, gold second. Two Epic stars cost 80 + 80 = 160 essence, and reaching
    // level 3 cost 200 + 250 = 450 gold.
    EXPECT_EQ(ContentManager::GetSalvageCost(Epic, 0, Epic, 2, 3), (Salvage{160, 450}));
    // The whole ladder: 10 + 40 + 3 * 80 + 250 + 5 * 500 + 2 * 500 = 4040. The price at Unique 2
    // itself is not included, since it was never paid.
    EXPECT_EQ(ContentManager::GetSalvageCost(Common, 0, Unique, 2, 1), (Salvage{4040, 0}));
}

TEST(SellPriceTest, AQuarterOfTheRowsPriceByQualityAndLuck) {
    // The amounts fit quality factors of 1, 1.2, 2, 12 and 30 and one percent per point of luck,
    // with the fraction dropped. For Legendary, 250 / 4 * 12 = 750, less 3 percent is 727.5, and
    // 727 is paid.
    const struct {
        ItemQuality quality;
        int price, luck, paid;
    } cases[] = {
        {Common, 100, 0, 25}, {Rare, 100, 10, 33},       {Epic, 100, -10, 45},
        {Epic, 100, 1, 50},   {Legendary, 250, -3, 727}, {Unique, 1000, 10, 8250},
    };
    for (const auto& [quality, price, luck, paid] : cases) {
        const ShopItem item{.itemType = ItemType::Vest, .quality = quality, .subQualityLevel = luck};
        EXPECT_EQ(ContentManager::SellPriceOf(item, ItemPresentable{.price = price}), paid) << price;
    }
}

// Ranks and levels past either end of the table take its nearest row.
TEST(UltimateRankTest, CapsAndPricesHoldAtBothEndsOfTheTable) {
    const struct {
        int rank, levelCap, rankUpDiamonds;
    } ranks[] = {{-1, 10, 50}, {0, 10, 50}, {1, 30, 150}, {2, 60, 300}, {3, 100, 500}, {4, 100, 500}};
    for (const auto& [rank, levelCap, rankUpDiamonds] : ranks) {
        EXPECT_EQ(ContentManager::GetMaxUltimateLevelFor(rank), levelCap) << rank;
        EXPECT_EQ(ContentManager::GetUltimateRankUpPriceFor(rank), rankUpDiamonds) << rank;
    }
    // New price bands start at levels 10, 30 and 60, the caps of the first three ranks. The steps
    // within them are 50, 100, 150 and 200 gold per level.
    const std::pair<int, int> levels[] = {{1, 200},   {9, 600},   {10, 1500},   {29, 3400},
                                          {30, 5500}, {59, 9850}, {60, 13'500}, {150, 31'500}};
    for (auto [level, gold] : levels) EXPECT_EQ(ContentManager::GetUltimateLevelUpPriceFor(level), gold) << level;
}

TEST_F(ContentTest, EachUltimateShowsItsSizeDurationAndCountForItsRank) {
    using enum PlayerUltiType;
    // How the projectile count depends on the rank: always one, one times the ranked effect value,
    // or 25 times that.
    enum Count { One, PerRank, Barrage };
    const struct {
        PlayerUltiType type;
        float radius;
        bool grows;
        float duration;
        Count count;
    } kinds[] = {
        {DivineJudgment, 6, false, 0.1f, One},    {CallOfElves, 6, true, 0.2f, One},
        {RocketBarrage, 4, false, 6, Barrage},    {MeteorStrike, 3.5f, false, 3, PerRank},
        {MagicMissiles, 5, false, 5.2f, Barrage}, {PlasmaBarrier, 4.5f, true, 6, One},
        {StormBeacon, 5.5f, true, 6, One},        {HealingSeal, 4, false, 6, One},
        {TimeBarrier, 6, true, 10, One},          {UfoCall, 4, true, 3.5f, One},
        {HammerStrike, 4, false, 1.5f, PerRank},  {IonStrike, 3, false, 5, One},
        {LaserCannon, 5, false, 6, Barrage},      {PulseGrenade, 4, true, 5, One},
        {SpiritBomb, 5.5f, true, 5, One},         {StarRays, 4, false, 3.5f, Barrage},
        {StormCall, 6, true, 6, Barrage},         {Berserker, 4, false, 0, One},
    };
    Launch();
    // Ranks count from zero, so the effect value is multiplied by rank + 1 = 3 for counts, while
    // growing radii use rank itself: 1 + 0.5 * perRank * 2.
    constexpr int rank = 2;
    for (const auto& [type, radius, grows, duration, count] : kinds) {
        SCOPED_TRACE(EnumName(type));
        // The getters take only the type, so the rank has to come from the save.
        Save().AddOrUpdateUltimateSkill({type, rank, 40});
        const float perRank = Content().GetUltimateData(type).rankEffectValue;
        const int ranked = ToInt(perRank * (rank + 1));
        EXPECT_FLOAT_EQ(Content().GetUltimateRadius(type), grows ? radius * (1 + 0.5f * perRank * rank) : radius);
        // Berserker is the one kind whose duration depends on the rank, so the 0 in its row is not
        // used.
        EXPECT_FLOAT_EQ(Content().GetUltimateDuration(type), type == Berserker ? perRank * (rank + 1) + 3 : duration);
        EXPECT_EQ(Content().GetUltimateProjectiles(type), count == One ? 1 : count == PerRank ? ranked : ranked * 25);
    }
    // None has no data of its own and gets fallback values.
    EXPECT_EQ(std::tuple(Content().GetUltimateRadius(None), Content().GetUltimateDuration(None),
                         Content().GetUltimateProjectiles(None)),
              std::tuple(4.0f, 4.0f, 1));
}

TEST_F(ContentTest, ArmourHitPointsFollowQualityPieceLuckAndLevel) {
    Launch();
    // The rows' armour values are 24 for 202, 12 for 251, 26 for 304 and 15 for 352.
    const std::pair<ShopItem, int> cases[] = {
        {{.uid = 202, .itemType = ItemType::Vest, .quality = Rare, .subQualityLevel = 4, .level = 3}, 115},
        {{.uid = 202, .itemType = ItemType::Vest, .quality = Common, .subQualityLevel = -10}, 45},
        {{.uid = 251, .itemType = ItemType::Pants, .quality = Legendary, .qualityLevel = 2}, 235},
        {{.uid = 304, .itemType = ItemType::Boots, .quality = Epic, .qualityLevel = 1}, 125},
        {{.uid = 304, .itemType = ItemType::Boots, .quality = Unique, .qualityLevel = 1}, 855},
        {{.uid = 304, .itemType = ItemType::Boots, .quality = Rare}, 70},  // 67.5 goes to the even multiple.
        {{.uid = 352,
          .itemType = ItemType::Helmet,
          .quality = Epic,
          .qualityLevel = 2,
          .subQualityLevel = 5,
          .level = 10},
         340},
    };
    for (const auto& [item, hp] : cases) EXPECT_EQ(Content().GetHpAmountOf(item), hp);
}

TEST_F(ContentTest, SellingPaysOnceAndPutsTheStarterBackInHand) {
    Launch();
    const ItemPresentable row{.price = 100};
    const ShopItemPtr gun = ShopItem::Create(151, ItemType::Weapon, Epic, 0);
    // Fixing the luck makes the price predictable: a quarter of 100, doubled for Epic, less 10
    // percent, is 45.
    gun->subQualityLevel = -10;
    Save().AddNewItem(gun);
    Save().UpdateEquippedItem(gun);

    Content().Sell(gun, row);
    // The gun is no longer owned, so the second sale pays nothing; the default weapon below cannot
    // be sold either.
    Content().Sell(gun, row);
    Content().Sell(Save().GetDefaultWeapon(), row);

    // Relaunching shows that the payment, the removal and the change of weapon all reached the
    // save.
    Restart();
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Gold), 45);
    EXPECT_FALSE(Save().IsBought(151));
    EXPECT_TRUE(Save().IsEquipped(*Save().GetDefaultWeapon()));
}

TEST_F(ContentTest, TheLegendaryCountdownStartsOverAfterOne) {
    Launch();
    for (int expected = 30; expected >= 1; --expected) {
        EXPECT_EQ(Content().GetNextLegendaryChestIndex(), expected);
        // The chest opened at a count of 1 sets the countdown back to 30.
        Content().LegendaryIndexIteratorChestOpened();
    }
    EXPECT_EQ(Saved<int>("shopNextLegendaryChestIndex"), 30);
}

}  // namespace
