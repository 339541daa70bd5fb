/*
 * Shows a weapon beside its original state, lists the refund, and on a tap pays it out and resets
 * the weapon. The opener must set the item and the row before the first frame. Both the list and
 * the payment come from RefundOf, so they agree as long as the item is unchanged between them.
 */
#include "game/menus/weapons/SalvageWeaponController.h"

#include "game/core/economy/CurrencyManager.h"
#include "game/core/progress/EventManager.h"
#include "game/menus/PopUpAnimator.h"
#include "game/menus/inventory/ItemContainer.h"
#include "game/menus/weapons/OwnedWeapon.h"
#include "game/menus/weapons/WeaponSpecsController.h"
#include "game/ui/GUIManager.h"

namespace {

/// Without amounts of 0.
std::vector<CurrencyAmount> RefundOf(const ShopItem& weapon) {
    // A missing refund falls back to a default cost. Amounts of 0 are dropped, so 0 essence and
    // 250 gold give a list of one entry.
    const auto [essence, gold] = OwnedWeapon::Refund(weapon).value_or(ContentManager::SalvageCost());
    std::vector<CurrencyAmount> refund;
    if (essence > 0) refund.push_back({CurrencyType::WeaponEssence, essence});
    if (gold > 0) refund.push_back({CurrencyType::Gold, gold});
    return refund;
}

}  // namespace

void SalvageWeaponController::OnFirstFrame() {
    const WeaponPresentable& row = WeaponDisplay::RowOf(*viewingWeaponItem);
    weaponCardCurrent->SetUp(row.weaponType, viewingWeaponItem->Rank());
    currentLevel->SetText(fmt::format("Lv: {}", viewingWeaponItem->level));
    weaponCardDefault->SetUp(row.weaponType, {row.quality, row.qualityLevel});
    weaponCardDefault->HoverIcon();
    // The same level that SalvageButtonOnClick sets.
    nextLevel->SetText("Lv: 1");

    const std::vector<CurrencyAmount> refund = RefundOf(*viewingWeaponItem);
    for (const auto& [currency, amount] : refund) {
        Instantiate<ItemContainer>(Gui().itemContainerPrefab, {.parent = currencyContainer.Get()})
            .SetItem(currency, amount);
    }
    salvage->SetInteractable(!refund.empty());
    animator->AnimateIn();
}

void SalvageWeaponController::SalvageButtonOnClick() {
    // Worked out before the reset, because the refund depends on the rank and level that Change
    // overwrites. Once reset, the weapon has no refund, so a second tap ends at the check below.
    const std::vector<CurrencyAmount> refund = RefundOf(*viewingWeaponItem);
    if (refund.empty()) return;
    for (const auto& [currency, amount] : refund) {
        RootManager::currencyManager->AddCurrency(currency, amount, AnalyticsHelper::CurrencyTransactionType::Salvage);
    }
    RootManager::eventManager->EventPerformed(TolmoEventType::WeaponSalvage);

    const WeaponPresentable& row = WeaponDisplay::RowOf(*viewingWeaponItem);
    OwnedWeapon::Change(viewingWeaponItem, {row.quality, row.qualityLevel}, 1);
    // The item changed in place, so the row and, if it is open, the specs popup are filled again
    // to show the old rank and level 1.
    viewingWeaponContainer->SetUp(viewingWeaponItem);
    if (ViewingWeaponSpecsController) ViewingWeaponSpecsController->SetUp(viewingWeaponItem);
    Gui().UpdateFooterBadges();
    Close();
}
