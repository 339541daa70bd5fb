/*
 * Maps qualities, chests, weapons and button styles to their looks, and shortens large amounts for
 * display. The getters by quality share one checked access to the table.
 */
#include "game/ui/catalogue/ItemLooks.h"

#include "engine/math/Enum.h"
#include "engine/math/Format.h"

const ItemLooks::QualityLook& ItemLooks::LookOf(ItemQuality rank, const char* parameter) const {
    // The rank may be a plain number cast to the enum, as in `GetColorForRank`, so it is checked
    // before it serves as an index.
    if (!IsEnumMember(rank)) throw std::out_of_range(parameter);
    return qualityLooks[static_cast<std::size_t>(rank)];
}

Color ItemLooks::GetColorForRank(int rank, float alpha) const {
    return GetTextColorForWeaponRank(static_cast<ItemQuality>(rank)).WithAlpha(alpha);
}

Sprite ItemLooks::GetChestIcon(ChestRewardQuality chestRewardQuality) const {
    switch (chestRewardQuality) {
        case ChestRewardQuality::Rare: return rareChestIcon;
        case ChestRewardQuality::Epic: return epicChestIcon;
        case ChestRewardQuality::Legendary: return uniqueChestIcon;
    }
    throw std::out_of_range("chestRewardQuality");
}

Template ItemLooks::GetSpriteEffectForWeapon(WeaponType weapon) const {
    switch (weapon) {
        case WeaponType::DualVolt: return spriteEffect_dualVolt;
        case WeaponType::XBow: return spriteEffect_xBow;
        case WeaponType::DragonBreath: return spriteEffect_dragonsBreath;
        case WeaponType::Oblivion: return spriteEffect_oblivion;
        default: return {};
    }
}

Sprite ItemLooks::GetButtonSpriteFor(ButtonAppearances appearance) const {
    const auto found = std::ranges::find(buttonAppearances, appearance, &ButtonAppearance::appearance);
    if (found == buttonAppearances.end()) throw std::out_of_range("appearance");
    return found->sprite;
}

std::string ItemLooks::NumberToShortText(int number) {
    constexpr int smallestShortened = 10'000;
    constexpr float nextSuffixFrom = 900;
    // Negative numbers also end here and are written in full.
    if (number < smallestShortened) return std::to_string(number);

    auto value = static_cast<float>(number);
    const char* suffix = "kMB";
    for (;; ++suffix) {
        // Each round divides by 1000 and cuts to one decimal. 12,345 gives 12.3 and stops at "k";
        // 950,000 gives 950, which is not below 900, so a second round makes it 0.9 with "M". The
        // largest int stops at "B", the last suffix.
        value = std::floor(value / 100) / 10;
        if (value < nextSuffixFrom) break;
    }
    return FormatFixed(value, value == std::floor(value) ? 0 : 1) + *suffix;
}
