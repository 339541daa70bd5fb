/*
 * Shows one weapon as a row and handles its purchase, level-ups and the opening of its popups.
 * SetUp stores the item and fills the row; later changes are made to that same item, after which
 * SetUp runs again to show them. Equipment and essence events refresh just the parts that depend
 * on them. Spending and saving go through the shared managers and OwnedWeapon.
 */
#include "game/menus/weapons/WeaponContainer.h"

#include "engine/tween/Tween.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/progress/EventManager.h"
#include "game/core/progress/QuestManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/core/services/AudioManager.h"
#include "game/menus/FeatureManager.h"
#include "game/menus/weapons/OwnedWeapon.h"
#include "game/menus/weapons/WeaponRankUpController.h"
#include "game/menus/weapons/WeaponsTab.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float ownedCoverAlpha = 0.1f;
constexpr float lockedCoverAlpha = 0.8f;
constexpr float framePulseSeconds = 1.5f;
constexpr float announcedIconScale = 2;

}  // namespace

void WeaponContainer::OnEnable() {
    // Both handlers read weaponItem, so SetUp must have run before either event arrives.
    Gameplay().OnPlayerEquipmentChanged.Subscribe(*this, [this] { UpdateLockAndEquipStatus(); });
    RootManager::currencyManager->OnCurrencyChange.Subscribe(*this, [this](CurrencyType changed) {
        if (changed == CurrencyType::WeaponEssence) ShowRankUpLook();
    });
}

void WeaponContainer::OnDisable() {
    // The managers may already be gone when the row is disabled, for instance at shutdown.
    if (RootManager::gameplayManager) Gameplay().OnPlayerEquipmentChanged.Unsubscribe(*this);
    if (RootManager::currencyManager) RootManager::currencyManager->OnCurrencyChange.Unsubscribe(*this);
}

void WeaponContainer::SetUp(ShopItemPtr item) {
    // The parameter is a copy, so a caller may pass the row's own weaponItem, as the handlers
    // below do.
    weaponItem = std::move(item);
    weaponCard->SetUp(WeaponDisplay::RowOf(*weaponItem).weaponType, weaponItem->Rank());
    bg->SetColor(Gui().GetBgColorForWeaponRank(weaponItem->quality));
    levelText->SetText(WeaponDisplay::LevelText(*weaponItem));
    attackText->SetText(WeaponDisplay::AttackText(*weaponItem));
    WeaponDisplay::ShowQualityIcons(qualityIcons, weaponItem->quality);
    UpdateLockAndEquipStatus();
}

void WeaponContainer::UpdateLockAndEquipStatus() const {
    const PlayerPreferences& save = PlayerPreferences::Instance();
    const bool isEquipped = save.IsEquipped(*weaponItem);
    // An equipped weapon counts as owned even if the save does not list it as bought.
    const bool isOwned = isEquipped || save.IsBought(*weaponItem);
    cover->SetColor(colors::black.WithAlpha(isEquipped ? 0 : isOwned ? ownedCoverAlpha : lockedCoverAlpha));
    weaponCard->SetEquipped(isEquipped);
    ShowEquippedFrame(isEquipped);

    // An unowned weapon shows either the buy button or the requirement: one sold for gold gets the
    // button, one without a currency gets the text.
    const bool isForSale = WeaponDisplay::UnlockCurrencyOf(WeaponDisplay::RowOf(*weaponItem)) != CurrencyType::None;
    levelButton->node().SetActive(isOwned);
    rankUpButton->node().SetActive(isOwned);
    ShowRankUpLook();
    buyButton->node().SetActive(!isOwned && isForSale);
    unlockRequirementText->node().SetActive(!isOwned && !isForSale);
    isOwned ? ShowLevelPrice() : ShowWayToUnlock();
}

void WeaponContainer::ShowEquippedFrame(bool isShown) const {
    // Refreshes come often; without this return each would start the pulse anew.
    if (equippedFrame->node().IsActiveSelf() == isShown) return;
    equippedFrame->node().SetActive(isShown);
    // The pulse has no end of its own, so it must be stopped when the frame is hidden. While
    // shown, it takes 1.5 seconds to fade out and as long to return.
    tween::Kill(equippedFrame);
    if (isShown) tween::Fade(equippedFrame, 0, framePulseSeconds).From(1).Loops(tween::endless, Loop::Yoyo);
}

void WeaponContainer::ShowRankUpLook() const {
    rankUpPlate->SetGrayscale(OwnedWeapon::CanAffordRankUp(*weaponItem) ? 0 : 1);
}

void WeaponContainer::ShowLevelPrice() const {
    levelButton->SetMaxed(OwnedWeapon::IsMaxLevel(*weaponItem));
    levelButton->UpdateButton(CurrencyType::Gold, ContentManager::GetUpgradePriceFor(weaponItem->level), "Upgrade");
}

void WeaponContainer::ShowWayToUnlock() const {
    const WeaponPresentable& row = WeaponDisplay::RowOf(*weaponItem);
    // Both widgets are filled, though UpdateLockAndEquipStatus shows just one of them.
    buyButton->UpdateButton(WeaponDisplay::UnlockCurrencyOf(row), row.unlockAmount, "Unlock");
    unlockRequirementText->SetText(ContentManager::GetUnlockRequirementText(row.weaponType));
}

void WeaponContainer::BuyButtonOnClick() {
    const WeaponPresentable& row = WeaponDisplay::RowOf(*weaponItem);
    const CurrencyType currency = WeaponDisplay::UnlockCurrencyOf(row);
    // Ends before any spending if the weapon is already bought or has no price in a currency.
    if (PlayerPreferences::Instance().IsBought(*weaponItem) || currency == CurrencyType::None) return;
    if (!RootManager::currencyManager->CanAfford(currency, row.unlockAmount)) return;
    RootManager::currencyManager->ConsumeCurrency(currency, row.unlockAmount);
    UnlockItem();
}

void WeaponContainer::UnlockItem() {
    // The weapon joins the save before it is equipped.
    PlayerPreferences::Instance().AddNewItem(weaponItem);
    OwnedWeapon::Equip(weaponItem);
    Gui().UpdateHeader();
    Gui().UpdateFooterBadges();

    const WeaponPresentable& row = WeaponDisplay::RowOf(*weaponItem);
    RootManager::featureManager->AddFeatureUnlockAnimation(
        {.unlockedFeatureIcon = row.icon,
         .unlockedFeatureTitle = row.name,
         .unlockedFeatureDesc = std::string(ContentManager::GetWeaponMainDescription(row.weaponType)),
         .animationDestination = weaponCard->icon->node(),
         .iconScale = announcedIconScale});
    // Now that the weapon is bought, LevelText adds the maximum level and the buttons of an owned
    // weapon replace the buy button.
    SetUp(weaponItem);
}

void WeaponContainer::LevelUpButtonOnClick() {
    if (OwnedWeapon::IsMaxLevel(*weaponItem)) return levelButton->node().SetActive(false);
    // Read before Change raises the level: going from 3 to 4 costs the price for level 3, but
    // afterwards the item would give that for level 4.
    const int price = ContentManager::GetUpgradePriceFor(weaponItem->level);
    RootManager::questManager->ActionPerformed(QuestType::WeaponUpgrade);
    levelUpVfx->Play();
    RootManager::audioManager->PlaySfx("UpgradeUp");
    OwnedWeapon::Change(weaponItem, weaponItem->Rank(), weaponItem->level + 1);
    SetUp(weaponItem);
    RootManager::currencyManager->ConsumeCurrency(CurrencyType::Gold, price);
    RootManager::eventManager->EventPerformed(TolmoEventType::WeaponLevelUp);
    // The row has to sit below a WeaponsTab in the scene.
    node().FindInParents<WeaponsTab>()->HideWeaponLevelUpTutorial();
}

void WeaponContainer::RankUpButtonOnClick() {
    // The popup reads these fields on its first frame, so they are set right after it is opened.
    // The rank-up popup also calls this handler on closing, to open its successor.
    auto& popup = Gui().Open(Gui().rankUpPrefab)->Get<WeaponRankUpController>();
    popup.viewingWeaponItem = weaponItem;
    popup.viewingWeaponContainer = this;
}

void WeaponContainer::WeaponSpecOnClick() {
    Gui().OpenWeaponSpecs(weaponItem, *this);
}
