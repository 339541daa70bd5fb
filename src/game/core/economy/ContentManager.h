#pragma once

#include <array>
#include <optional>

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "game/core/economy/UltimateData.h"
#include "game/core/items/ShopItem.h"
#include "game/core/save/UltimateSkillsData.h"

struct ItemPresentable;
enum class WeaponType;

enum class ContentCompareType { BulletDamage, ProjectileCount, AmmoCount, FireRate };

/// The balance rules between runs: the ladder of ranks, prices, refunds and rewards. One of the managers.
class ContentManager : public Behaviour {
public:
    static constexpr int GUARANTEED_LEGENDARY_INTERVAL = 30;
    static constexpr int COMMON_MAX_QUALITY_LEVEL = 0;
    static constexpr int RARE_MAX_QUALITY_LEVEL = 0;
    static constexpr int EPIC_MAX_QUALITY_LEVEL = 3;
    static constexpr int LEGENDARY_MAX_QUALITY_LEVEL = 4;
    static constexpr int UNIQUE_MAX_QUALITY_LEVEL = 2;
    static constexpr float SELL_PRICE_DIMINISHER = 0.25f;
    static constexpr int ENERGY_GIFT_AMOUNT = 5;
    static constexpr int ULTIMATE_MAX_RANK = 3;
    static constexpr int ULTIMATE_MAX_LEVEL = 100;

    // From x to y.
    static inline const Vec2 COMMON_CHEST_GOLD_REWARD_RANGE{500, 1000};
    static inline const Vec2 EPIC_CHEST_GOLD_REWARD_RANGE{2500, 5000};
    static inline const Vec2 LEGENDARY_CHEST_GOLD_REWARD_RANGE{7500, 15000};
    static inline const Vec2 COMMON_CHEST_DIAMOND_REWARD_RANGE{5, 10};
    static inline const Vec2 EPIC_CHEST_DIAMOND_REWARD_RANGE{15, 30};
    static inline const Vec2 LEGENDARY_DIAMOND_REWARD_RANGE{30, 50};
    static inline const Vec2 EPIC_CHEST_WEAPONESSENCE_REWARD_RANGE{2, 6};
    static inline const Vec2 LEGENDARY_WEAPONESSENCE_REWARD_RANGE{10, 25};

    struct SalvageCost {
        int essence = 0;
        int gold = 0;

        bool operator==(const SalvageCost&) const = default;
    };

    /// Two columns of up to two lines, and an icon for each line, column by column.
    struct UltimateStatInfo {
        std::string textLeft, textRight;
        std::array<Sprite, 4> icons;
    };

    UltimateData ultimatesData;

    // The ladder: one star at a time, and from a quality's last star to the next quality.

    static int GetMaxQualityLevelFor(ItemQuality quality);
    /// Nothing at the top.
    static std::optional<ItemRank> GetNextQualityFor(ItemQuality quality, int qualityLevel);
    /// Nothing at the bottom.
    static std::optional<ItemRank> GetPrevQualityFor(ItemQuality quality, int qualityLevel);
    static int GetMaxUpgradeLevelFor(ItemQuality quality, int qualityLevel);

    // Prices

    /// The gold from this level of a weapon to the next.
    static int GetUpgradePriceFor(int level);
    /// The weapon essence from this rank to the next.
    static int GetRankUpPriceFor(ItemQuality quality, int qualityLevel);
    /// What was spent on a weapon since it was obtained; nothing when it is as it was then.
    static std::optional<SalvageCost> GetSalvageCost(ItemQuality startingQuality, int startingQualityLevel,
                                                     ItemQuality quality, int qualityLevel, int level);
    static float GetPriceMultiplierFor(ItemQuality quality);
    static int SellPriceOf(const ShopItem& shopItem, const ItemPresentable& presentable);

    /// Pays only for an item that is really given up: not for the starter weapon, nor for one that is sold already.
    void Sell(ShopItemPtr shopItem, const ItemPresentable& presentable);
    /// The hit points that a piece of armour adds. Throws when the catalogue lacks its row.
    int GetHpAmountOf(const ShopItem& item) const;

    /// Empty for a kind that has nothing special.
    static std::string_view GetWeaponMainDescription(WeaponType weaponType);
    static std::string_view StatDescriptionFor(StatType statType);
    /// The bonus that the kind gains at that quality; empty for `Common`.
    static std::string GetAbilityDescription(WeaponType weaponType, ItemQuality quality);
    /// Empty for a weapon that is bought.
    static std::string GetUnlockRequirementText(WeaponType weaponType);

    // Comparing weapons

    /// The damage per second of that kind at that rank and level.
    static int ShopAttackValue(WeaponType weaponType, ItemRank rank, int level);
    static int CompareValueOf(WeaponType weaponType, ContentCompareType compareType);
    /// The lowest and the highest among the shop's weapons.
    static std::pair<int, int> GetMinMaxOf(ContentCompareType compareType);

    // Ultimate abilities

    /// One that is not owned yet is at its first rank and level.
    static UltimateSkill GetPlayerUltimateSkill(PlayerUltiType ultimateType);
    /// Throws when there is none.
    const UltimateAbility& GetUltimateData(PlayerUltiType ultimateType) const;
    static int GetMaxUltimateLevelFor(int rank);
    /// The gold from this level of an ultimate ability to the next.
    static int GetUltimateLevelUpPriceFor(int level);
    /// The diamonds from this rank to the next.
    static int GetUltimateRankUpPriceFor(int rank);
    /// How far the level has come within its rank, from 0 to 1.
    static float GetUltimateLevelBarRatioFor(PlayerUltiType ultimateType);
    /// What one cast deals to an enemy that takes all of it. It grows with the player's weapon.
    float GetUltimateTotalDamage(PlayerUltiType ultimateType) const;

    // The numbers that the screens show of them: meters, seconds, and rates in percent.

    float GetUltimateRadius(PlayerUltiType ultimateType) const;
    float GetUltimateDuration(PlayerUltiType ultimateType) const;
    int GetUltimateProjectiles(PlayerUltiType ultimateType) const;
    int GetUltimateHealing(PlayerUltiType ultimateType) const;
    int GetUltimateChargeRate(PlayerUltiType ultimateType) const;
    static int GetUltimateStatBonus(PlayerUltiType ultimateType);
    static int GetUltimateSlowRate(PlayerUltiType ultimateType);
    /// Throws `std::out_of_range` for a value that is no member.
    UltimateStatInfo GetUltimateStatInfo(PlayerUltiType ultimateAbility) const;

    // The shop

    /// Counts down to 1, which makes the next chest of the shop a legendary one.
    int GetNextLegendaryChestIndex() const;
    void LegendaryIndexIteratorChestOpened();

    /// Seconds between two gifts of energy.
    int ENERGY_GIFT_TIME() const;

private:
    void OnCreate() override;
};
