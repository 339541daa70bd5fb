/*
 * Checks the weapon table as the game reads it: which kinds carry abilities, what damage and rate
 * follow from a row, and in what order abilities are listed.
 */
#include "engine/math/Enum.h"
#include "game/combat/weapons/WeaponKind.h"
#include "support/EngineTest.h"

using enum ItemQuality;

namespace {

TEST(WeaponKindTest, EveryKindLoadsAndOnlyTheShopsHaveBonuses) {
    for (WeaponType type : EnumValues<WeaponType>()) {
        const WeaponKind& kind = WeaponKind::Of(type);
        // The comparison relies on the order of the enumeration: types from Scorpion on must have
        // four abilities at Unique, those before it none. A type added in the wrong half fails
        // here.
        EXPECT_EQ(kind.AbilitiesAt(Unique).size(), type >= WeaponType::Scorpion ? 4u : 0u) << EnumName(type);
        EXPECT_TRUE(kind.AbilitiesAt(Common).empty());
    }
}

TEST(WeaponKindTest, DamageSpreadsTheDpsOverMagazineAndReload) {
    EXPECT_NEAR(WeaponKind::Of(WeaponType::AK).GetBaseDamage(), 19.33, 0.01);
    EXPECT_EQ(WeaponKind::Of(WeaponType::Awp).GetBaseDamage(), 300);
    EXPECT_EQ(WeaponKind::Of(WeaponType::ZombieHand).GetBaseDamage(), 20);
    EXPECT_EQ(WeaponKind::Of(WeaponType::AK).AttackRate(), 66);
    EXPECT_FLOAT_EQ(QualityAndLevelDmgMultiplier(Rare, 1, 25), 3.3f);
    EXPECT_FLOAT_EQ(QualityAndLevelDmgMultiplier(Unique, 2, 450), 30);
}

TEST(WeaponKindTest, TheBonusOfTheHighestQualityComesFirst) {
    const std::vector<WeaponAbility> abilities = WeaponKind::Of(WeaponType::Oblivion).AbilitiesAt(Legendary);
    ASSERT_EQ(abilities.size(), 3u);
    EXPECT_EQ(abilities[0].specialBulletEffect, SpecialBulletEffect::Void);
    EXPECT_EQ(abilities[0].abilityTriggerType, WeaponAbilityTriggerType::FixedBulletIndex);
    // The void is of level 2 at this quality, and its fixed bullet index is 4.
    EXPECT_EQ(std::pair(abilities[0].value, abilities[0].abilityLevel), std::pair(4.0f, 2));
    EXPECT_EQ(abilities[2].statType, StatType::Knockback);
}

}  // namespace
