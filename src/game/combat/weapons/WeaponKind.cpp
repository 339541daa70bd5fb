/*
 * Derives figures from a weapon kind's constants: damage per shot, attack rate, the bonuses of a
 * quality and the growth with rank. It holds no state, and a quality outside the enum gives a
 * neutral result: null, an empty list or a factor of 1.
 */
#include "game/combat/weapons/WeaponKind.h"

#include "engine/math/Enum.h"
#include "engine/math/Scalar.h"
#include "game/core/economy/ContentManager.h"

float WeaponKind::GetBaseDamage(int magazineSize) const {
    if (magazineSize == noMagazine) return dps * attackCd;
    const auto shots = static_cast<float>(magazineSize);
    // A magazine has one gap fewer than shots, and then the reload. With dps 100, attackCd 0.2,
    // reloadCd 1.2 and 10 shots, a cycle lasts 0.2 * 9 + 1.2 = 3 seconds, so each shot does 300 /
    // 10 = 30.
    return (attackCd * (shots - 1) + reloadCd) * dps / shots;
}

int WeaponKind::AttackRate() const {
    return ToInt(10 / attackCd);
}

const WeaponAbility* WeaponKind::BonusAt(ItemQuality quality) const {
    if (!IsEnumMember(quality)) return nullptr;
    const auto& bonus = bonuses[static_cast<std::size_t>(quality)];
    return bonus ? &*bonus : nullptr;
}

std::vector<WeaponAbility> WeaponKind::AbilitiesAt(ItemQuality quality) const {
    std::vector<WeaponAbility> abilities;
    if (!IsEnumMember(quality)) return abilities;
    for (int reached = static_cast<int>(quality); reached >= 0; --reached) {
        if (bonuses[reached]) abilities.push_back(*bonuses[reached]);
    }
    return abilities;
}

float QualityAndLevelDmgMultiplier(ItemQuality quality, int qualityLevel, int level) {
    struct Growth {
        float perStar, base, atLevelCap;
    };
    // Indexed by quality, so the rows must keep the enum's order.
    static constexpr Growth byQuality[] = {
        {0.2f, 1, 1.2f}, {0.2f, 2, 2.2f}, {0.75f, 3.5f, 2}, {1.75f, 7.5f, 2}, {4, 20, 2}};

    if (!IsEnumMember(quality)) return 1;
    const Growth& growth = byQuality[static_cast<int>(quality)];
    const auto levelCap = static_cast<float>(ContentManager::GetMaxUpgradeLevelFor(quality, qualityLevel));
    // Third row, 1 star, level 20 of a cap of 40: 0.5 * 2 + 0.75 + 3.5 = 5.25.
    const float fromLevel = static_cast<float>(level) / levelCap * growth.atLevelCap;
    return fromLevel + (growth.perStar * static_cast<float>(qualityLevel) + growth.base);
}
