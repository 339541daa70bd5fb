/*
 * Turns a weapon's kind, rank and level into the whole numbers that the shop shows and compares.
 * `GetMinMaxOf` measures each row with `CompareValueOf`, so a single weapon's value and the range
 * it is set against come from the same measure.
 */
#include "game/combat/weapons/WeaponKind.h"
#include "game/core/economy/ContentManager.h"
#include "game/ui/GUIManager.h"

int ContentManager::ShopAttackValue(WeaponType weaponType, ItemRank rank, int level) {
    return ToInt(WeaponKind::Of(weaponType).dps * QualityAndLevelDmgMultiplier(rank.quality, rank.qualityLevel, level));
}

int ContentManager::CompareValueOf(WeaponType weaponType, ContentCompareType compareType) {
    const WeaponKind& kind = WeaponKind::Of(weaponType);
    switch (compareType) {
        case ContentCompareType::BulletDamage: return ToInt(kind.GetBaseDamage());
        case ContentCompareType::ProjectileCount: return kind.projectileCount;
        case ContentCompareType::AmmoCount: return kind.ammoCount;
        case ContentCompareType::FireRate: return kind.AttackRate();
    }
    // Reached only by a compare type without a case above.
    return 0;
}

std::pair<int, int> ContentManager::GetMinMaxOf(ContentCompareType compareType) {
    // Both ends start inverted so that the first row replaces them. With no row on sale they come
    // back as they are, the lowest above the highest.
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
    for (const WeaponPresentable& row : Gui().availableWeapons) {
        if (!row.showInShop || !IsShopKind(row.weaponType)) continue;
        const int value = CompareValueOf(row.weaponType, compareType);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    return {lowest, highest};
}
