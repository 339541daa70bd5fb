/*
 * Checks the item catalogue against the enums, the saved ids and the balance configuration, so
 * that a new or moved row cannot silently break saves, shop order or chapter difficulty. The
 * fixture launches the game before each of its tests, because the rows are read through the live
 * interface; the number formatting at the end needs no game.
 */
#include <set>

#include "game/combat/weapons/WeaponKind.h"
#include "game/core/CoreTest.h"
#include "game/core/RemoteConfigsLoader.h"

namespace {

class CatalogueTest : public CoreTest {
protected:
    void SetUp() override { Launch(); }
};

TEST_F(CatalogueTest, EveryKindKeepsTheIdThatSavesHold) {
    for (WeaponType type : EnumValues<WeaponType>()) {
        const int number = static_cast<int>(type);
        // Saves refer to weapons by these ids. Numbers below 20 count from 100 and the others from
        // 150, so 19 gives 119 and 20 gives 150. Renumbering the enum would shift them.
        const WeaponPresentable* row = Ui().GetWeaponPresentableFrom(number < 20 ? 100 + number : 130 + number);
        ASSERT_TRUE(row) << EnumName(type);
        EXPECT_EQ(row->weaponType, type);
        EXPECT_EQ(row->showInShop, type >= WeaponType::Scorpion);
        EXPECT_EQ(row->isDualWeapon, EnumName(type).starts_with("Dual"));
        EXPECT_LE(row->qualityLevel, ContentManager::GetMaxQualityLevelFor(row->quality));
    }
    for (ArmorType type : EnumValues<ArmorType>()) {
        const int number = static_cast<int>(type);
        // Armour ids advance by 50 for every five types: number 7 gives 200 + 50 + 2 = 252.
        const ArmorPresentable* row = Ui().GetArmorPresentableFrom(200 + number / 5 * 50 + number % 5);
        ASSERT_TRUE(row) << EnumName(type);
        EXPECT_EQ(row->armorType, type);
        EXPECT_THAT(EnumName(type), testing::EndsWith(EnumName(row->ItemType())));
    }
    // 150 lies among the weapon ids; asked for as a vest, it must find nothing.
    EXPECT_FALSE(Ui().GetItemPresentableFrom({.uid = 150, .itemType = ItemType::Vest}));
}

TEST_F(CatalogueTest, EachShopWeaponIsStrongerThanTheLastAndGiftsKeepUpWithTheChapters) {
    const auto& strengths = RemoteConfigsLoader::BalanceConfig().ChapterStrMultiplier;
    std::vector<float> bestGiftByChapter(strengths.size());
    float previous = 0;
    for (const WeaponPresentable& row : Ui().availableWeapons) {
        if (!row.showInShop) continue;
        const float dps =
            WeaponKind::Of(row.weaponType).dps * QualityAndLevelDmgMultiplier(row.quality, row.qualityLevel, 1);
        // The exchange hands back the last shop weapon's strength while storing this one's, so the
        // order of the rows is what is tested.
        EXPECT_GT(dps, std::exchange(previous, dps)) << row.name;
        if (row.unlockType != WeaponUnlockType::ChapterLevel) continue;
        // Chapters count from 1, so a gift of chapter 3 fills from index 2 to the end. Overwriting
        // keeps the best gift, since each row is stronger than the one before. Chapters ahead of
        // the first gift stay at 0 and fail the check below.
        std::fill(bestGiftByChapter.begin() + row.unlockAmount - 1, bestGiftByChapter.end(), dps);
    }
    // Below this, the start button warns that the weapon is too weak.
    for (std::size_t i = 0; i < strengths.size(); ++i) EXPECT_GE(bestGiftByChapter[i], 30 * strengths[i]) << i + 1;
}

TEST_F(CatalogueTest, BanditsDrawNeitherShopWeaponsNorTheZombiesHand) {
    std::set<WeaponType> melee;
    std::set<WeaponType> ranged;
    std::set<ArmorType> boots;
    // If the 17 ranged kinds are equally likely, 300 draws miss a given one about once in 80
    // million runs.
    for (int i = 0; i < 300; ++i) {
        melee.insert(Ui().GetRandomWeaponType(WeaponFamilyType::Melee));
        ranged.insert(Ui().GetRandomWeaponTypeExcept(WeaponFamilyType::Melee));
        boots.insert(Ui().GetRandomArmorType(ArmorFamilyType::Boots));
    }
    EXPECT_EQ(melee, (std::set{WeaponType::Bat, WeaponType::Axe}));
    EXPECT_EQ(ranged.size(), 17u);
    // The set is sorted by enum number, so its last element shows that nothing numbered higher was
    // drawn.
    EXPECT_EQ(*ranged.rbegin(), WeaponType::GoldenEagle);
    EXPECT_EQ(std::pair(*boots.begin(), *boots.rbegin()), std::pair(ArmorType::LightBoots, ArmorType::GoldenBoots));
    EXPECT_THROW(ItemCatalogue().GetRandomArmorType(ArmorFamilyType::Vest), std::out_of_range);
}

TEST_F(CatalogueTest, EveryQualityButtonAndCurrencyHasItsLook) {
    for (ItemQuality quality : EnumValues<ItemQuality>()) {
        EXPECT_TRUE(Ui().GetBgSpriteForWeaponRank(quality) && Ui().GetItemContainerBgFor(quality));
        EXPECT_EQ(bool(Ui().GetStarSpritesForWeaponRank(quality).full), quality >= ItemQuality::Epic);
        EXPECT_EQ(bool(Ui().GetQualityBonusIconFor(quality)), quality != ItemQuality::Common);
    }
    for (auto appearance : EnumValues<ButtonAppearances>()) EXPECT_TRUE(Ui().GetButtonSpriteFor(appearance));
    for (auto type : EnumValues<CurrencyType>())
        EXPECT_EQ(bool(Wallet().GetCurrencyData(type)), type != CurrencyType::None);
    // A quality that is none of them is refused in the name of the parameter that carried it.
    using testing::ThrowsMessage, testing::StrEq;
    const auto noQuality = static_cast<ItemQuality>(5);
    // The whole message is compared, so renaming a parameter in the message fails here.
    EXPECT_THAT([&] { Ui().GetColorForRank(5); }, ThrowsMessage<std::out_of_range>(StrEq("rank")));
    EXPECT_THAT([&] { Ui().GetBgColorForWeaponRank(noQuality); }, ThrowsMessage<std::out_of_range>(StrEq("rank")));
    EXPECT_THAT([&] { Ui().GetQualityBonusIconFor(noQuality); }, ThrowsMessage<std::out_of_range>(StrEq("quality")));
    EXPECT_FALSE(Ui().GetSpriteEffectForWeapon(WeaponType::M4));
}

// Digits are cut, not rounded: 12,399 gives 12.3k, not 12.4k. Thousands start at 10,000, and
// millions already at 900,000, as 0.9M. A zero decimal is dropped, and the largest int must still
// fit.
TEST(ShortNumberTest, CutsToOneDecimal) {
    const std::pair<int, std::string> cases[] = {{9999, "9999"},         {10'000, "10k"},   {12'399, "12.3k"},
                                                 {899'999, "899.9k"},    {900'000, "0.9M"}, {25'000'000, "25M"},
                                                 {2'147'483'647, "2.1B"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(ItemLooks::NumberToShortText(number), text);
}

}  // namespace
