/*
 * Fills the scroll list with one row for each catalogue weapon that is marked for the shop, and
 * answers whether the equipped weapon can be upgraded. The rows are made once, on the first frame;
 * each later enabling puts the saved items back into them and then decides anew on the level-up
 * hint. Showing the hint locks the scrolling, and hiding it unlocks it again.
 */
#include "game/menus/weapons/WeaponsTab.h"

#include "game/core/economy/CurrencyManager.h"
#include "game/core/progress/EventManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/weapons/OwnedWeapon.h"
#include "game/menus/weapons/WeaponContainer.h"
#include "game/run/LevelManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/widgets/CurrencyContainer.h"

namespace {

ShopItemPtr EquippedWeapon() {
    return PlayerPreferences::Instance().GetEquippedItemFor(ItemType::Weapon);
}

// A weapon the player does not own yet is shown as a new item with the catalogue's quality.
ShopItemPtr ItemToShow(const WeaponPresentable& row) {
    const ShopItemPtr owned = PlayerPreferences::Instance().GetItemFor(row.uid);
    return owned ? owned : ShopItem::Create(row.uid, ItemType::Weapon, row.quality, row.qualityLevel);
}

// The affordability test has to come before the level is read: it is false with no weapon
// equipped, so the null pointer is not dereferenced.
bool HasYetToLevelUp() {
    const auto& items = PlayerPreferences::Instance().playerData.items;
    return LevelManager::GetMaxPlayableChapter() <= 1 && WeaponsTab::CanAffordWeaponUpgrade() &&
           EquippedWeapon()->level <= 1 && std::ranges::count(items, ItemType::Weapon, &ShopItem::itemType) <= 1 &&
           RootManager::eventManager->GetValueFor(TolmoEventType::WeaponSalvage) == 0;
}

}  // namespace

void WeaponsTab::OnFirstFrame() {
    for (const WeaponPresentable& row : Gui().availableWeapons) {
        if (!row.showInShop) continue;
        auto& container = Instantiate<WeaponContainer>(weaponContainerPrefab, {.parent = &scrollRect->content->node()});
        container.node().name = EnumName(row.weaponType) + "Row";
        container.SetUp(ItemToShow(row));
        weaponsOnTab.emplace_back(container);
    }
    RootManager::currencyManager->OnCurrencyChange.Subscribe(*this, [this](CurrencyType changed) {
        if (changed == essenceCounter->type) essenceCounter->UpdateAmountText();
    });
}

void WeaponsTab::OnEnable() {
    if (weaponsOnTab.empty()) return;
    for (const Ref<WeaponContainer>& container : weaponsOnTab) {
        // Rows are matched by uid, and one whose weapon is still not owned keeps the item it
        // already shows.
        const ShopItemPtr owned = PlayerPreferences::Instance().GetItemFor(container->weaponItem->uid);
        if (owned) container->SetUp(owned);
    }
    HideWeaponLevelUpTutorial();
    ShowWeaponLevelUpTutorialIfNecessary();
}

bool WeaponsTab::CanAffordWeaponUpgrade() {
    const ShopItemPtr weapon = EquippedWeapon();
    return weapon && !OwnedWeapon::IsMaxLevel(*weapon) &&
           RootManager::currencyManager->CanAfford(CurrencyType::Gold,
                                                   ContentManager::GetUpgradePriceFor(weapon->level));
}

bool WeaponsTab::CanAffordWeaponRankUp() {
    const ShopItemPtr weapon = EquippedWeapon();
    return weapon && OwnedWeapon::CanAffordRankUp(*weapon);
}

void WeaponsTab::ShowWeaponLevelUpTutorialIfNecessary() {
    if (activeWeaponsTabTutorial || !HasYetToLevelUp()) return;
    scrollRect->SetVerticalPosition(1);
    scrollRect->scrollsVertically = false;
    activeWeaponsTabTutorial = Instantiate(weaponsTutorialPrefab, {.parent = &node()});
}

void WeaponsTab::HideWeaponLevelUpTutorial() {
    // Emptying the reference lets a later call show the hint again, since showing does nothing
    // while it is set.
    Destroy(std::exchange(activeWeaponsTabTutorial, nullptr));
    scrollRect->scrollsVertically = true;
}
