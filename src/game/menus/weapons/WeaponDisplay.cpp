/*
 * Turns a weapon item into the texts, icons and currency that the rows and popups share. Most of
 * it starts from RowOf, which finds the catalogue row by the item's uid. Nothing is cached, so the
 * results follow an item that changes in place.
 */
#include "game/menus/weapons/WeaponDisplay.h"

#include "game/core/economy/ContentManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/ui/GUIManager.h"

namespace WeaponDisplay {

const WeaponPresentable& RowOf(const ShopItem& weapon) {
    return *Gui().GetWeaponPresentableFrom(weapon.uid);
}

CurrencyType UnlockCurrencyOf(const WeaponPresentable& row) {
    switch (row.unlockType) {
        case WeaponUnlockType::CurrencyGold: return CurrencyType::Gold;
        case WeaponUnlockType::CurrencyPremium: return CurrencyType::Premium;
        // Other ways to unlock have no price, which callers recognise by None.
        default: return CurrencyType::None;
    }
}

std::string LevelText(const ShopItem& weapon) {
    if (!PlayerPreferences::Instance().IsBought(weapon)) return fmt::format("Lv: {}", weapon.level);
    return fmt::format("Lv: {} / {}", weapon.level,
                       ContentManager::GetMaxUpgradeLevelFor(weapon.quality, weapon.qualityLevel));
}

std::string AttackText(const ShopItem& weapon) {
    return fmt::format("ATK {}",
                       ContentManager::ShopAttackValue(RowOf(weapon).weaponType, weapon.Rank(), weapon.level));
}

void ShowQualityIcons(const PerBonus<Image>& icons, ItemQuality reached) {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const ItemQuality quality = bonusQualities[i];
        // Relies on the qualities being declared in rising order. With Epic reached, Rare and Epic
        // are lit while Legendary and Unique get the lock.
        const bool isLit = quality <= reached;
        icons[i]->SetSprite(isLit ? Gui().GetQualityBonusIconFor(quality) : Gui().lockedSprite);
        icons[i]->SetColor(isLit ? colors::white : Gui().GetTextColorForWeaponRank(quality));
    }
}

}  // namespace WeaponDisplay
