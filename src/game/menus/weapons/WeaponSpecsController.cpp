/*
 * Shows a weapon's details on two pages that scroll sideways, and lets the player equip or salvage
 * it. SetUp supplies the contents and may run again on an open popup, as it does after a salvage;
 * the first frame just animates the panel in. The opener must also set the row, which
 * EquipButtonOnClick uses and the salvage popup receives. The snappedToRight flag holds the
 * current page, and the arrows and dots follow it.
 */
#include "game/menus/weapons/WeaponSpecsController.h"

#include "engine/ui/UiTweens.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/PopUpAnimator.h"
#include "game/menus/weapons/OwnedWeapon.h"
#include "game/menus/weapons/SalvageWeaponController.h"
#include "game/ui/GUIManager.h"

namespace {

/// How far from its page the list must be for the other page to take it.
constexpr float snapDistance = 0.3f;
constexpr float snapSeconds = 0.45f;
// Longer than the snap itself, so the list's own movement does not set off another one.
constexpr float snapCooldown = 0.5f;
constexpr float arrowSeconds = 0.4f;
constexpr float dotSeconds = 0.25f;
constexpr float otherDotBrightness = 0.25f;

/// The weapons differ so widely that a linear bar would look empty for most.
float OnBarScale(int value) {
    // For example, 120 gives 10 and 10000 gives 100. The value must not be negative, as it has no
    // real root.
    return std::floor(std::sqrt(static_cast<float>(value)));
}

std::string UnlockText(const WeaponPresentable& row) {
    const CurrencyType currency = WeaponDisplay::UnlockCurrencyOf(row);
    if (currency == CurrencyType::None) return ContentManager::GetUnlockRequirementText(row.weaponType);
    return fmt::format("Unlock with {} {}", RootManager::currencyManager->GetCurrencyData(currency)->InlineIcon(),
                       row.unlockAmount);
}

}  // namespace

void WeaponSpecsController::OnFirstFrame() {
    animator->AnimateIn();
}

void WeaponSpecsController::SetUp(ShopItemPtr weaponItem) {
    viewingWeaponItem = std::move(weaponItem);
    const ShopItem& item = *viewingWeaponItem;
    const WeaponPresentable& row = WeaponDisplay::RowOf(item);
    const PlayerPreferences& save = PlayerPreferences::Instance();

    weaponCard->SetUp(row.weaponType, item.Rank());
    weaponCard->HoverIcon();
    weaponCard->SetEquipped(save.IsEquipped(item));
    // The name and its colour are copied from the card's title, so the card has to be set up
    // first.
    weaponName->SetText(weaponCard->title->Text());
    weaponName->SetColor(weaponCard->title->GetColor());
    level->SetText(WeaponDisplay::LevelText(item));
    atk->SetText(WeaponDisplay::AttackText(item));
    ShowStats(row.weaponType);
    ShowBonuses(row.weaponType);

    const bool isOwned = save.IsBought(item);
    // SetUp can run repeatedly, and the check keeps a second preview from being added to the
    // first.
    if (weaponPreview->ChildCount() == 0) Instantiate(row.preview, {.parent = weaponPreview.Get()});
    weaponPreviewLocked->SetActive(!isOwned);
    equip->node().SetActive(isOwned);
    unlockRequirement->node().SetActive(!isOwned);
    unlockRequirement->SetText(UnlockText(row));
    CheckButtons();
}

void WeaponSpecsController::ShowStats(WeaponType kind) const {
    for (const StatBar& bar : statBars) {
        const int value = ContentManager::CompareValueOf(kind, bar.compareType);
        // The smallest value on the bar's scale shows as an empty bar: a bullet damage of 3
        // becomes 1 there, the start of its range.
        const float least = bar.compareType == ContentCompareType::BulletDamage ? 1 : 0;
        bar.value->SetText(std::to_string(value));
        // The upper end goes through the same scale as the value; otherwise the two could not be
        // compared.
        bar.slider->SetRange(least, OnBarScale(ContentManager::GetMinMaxOf(bar.compareType).second));
        bar.slider->SetValue(OnBarScale(value));
    }
}

void WeaponSpecsController::ShowBonuses(WeaponType kind) const {
    const ItemQuality reached = viewingWeaponItem->quality;
    WeaponDisplay::ShowQualityIcons(qualityIcons, reached);
    for (std::size_t i = 0; i < qualityBonuses.size(); ++i) {
        // Texts and icons share the order of bonusQualities, so the same index means the same
        // quality in both.
        const ItemQuality quality = WeaponDisplay::bonusQualities[i];
        qualityBonuses[i]->SetText(ContentManager::GetAbilityDescription(kind, quality));
        qualityBonuses[i]->SetColor(quality <= reached ? colors::white : colors::gray);
    }
}

void WeaponSpecsController::CheckButtons() const {
    const PlayerPreferences& save = PlayerPreferences::Instance();
    // A weapon that is already equipped leaves nothing to do, so the button takes no taps.
    equip->SetInteractable(save.IsBought(*viewingWeaponItem) && !save.IsEquipped(*viewingWeaponItem));
    salvage->SetInteractable(OwnedWeapon::Refund(*viewingWeaponItem).has_value());
}

void WeaponSpecsController::EquipButtonOnClick() {
    OwnedWeapon::Equip(viewingWeaponItem);
    weaponCard->SetEquipped(true);
    // The animation plays on the card in the row, which stays after this popup closes.
    viewingWeaponContainer->weaponCard->EquippedAnimation();
    Gui().UpdateFooterBadges();
    Close();
}

void WeaponSpecsController::SalvageButtonOnClick() {
    auto& popup = Gui().Open(Gui().salvageWeaponPrefab)->Get<SalvageWeaponController>();
    popup.viewingWeaponItem = viewingWeaponItem;
    popup.viewingWeaponContainer = viewingWeaponContainer;
    // Lets the salvage popup fill this one again once the weapon has been reset.
    popup.ViewingWeaponSpecsController = this;
}

void WeaponSpecsController::ArrowOnClick() const {
    tween::Kill(scrollRect);
    // Both arrows aim halfway. That is 0.5 from either page and so beyond snapDistance, which lets
    // ScrollAreaSnap complete the move to the other page.
    tween::Scroll(scrollRect, tween::Axis::X, 0.5f, arrowSeconds).Eased(Ease::OutBack);
}

void WeaponSpecsController::ScrollAreaSnap() {
    const float position = scrollRect->HorizontalPosition();
    // The distance is taken from the current page. On the right page, position 0.75 is 0.25 away
    // and nothing happens, while 0.65 is 0.35 away and the list goes left.
    if (scrollSnappedCd || (snappedToRight ? 1 - position : position) <= snapDistance) return;
    // Set before the scroll starts, as its movement changes the position that is tested above.
    scrollSnappedCd = true;
    snappedToRight = !snappedToRight;
    tween::Scroll(scrollRect, tween::Axis::X, snappedToRight ? 1 : 0, snapSeconds).Eased(Ease::OutBack);
    CallAfter(*this, [this] { scrollSnappedCd = false; }, snapCooldown);
    UpdateArrowsAndDots();
}

void WeaponSpecsController::UpdateArrowsAndDots() const {
    // An arrow points to the page that is not shown, so just one of the two is visible.
    leftArrow->node().SetActive(snappedToRight);
    rightArrow->node().SetActive(!snappedToRight);
    tween::Tint(snappedToRight ? rightDot : leftDot, selectedViewDotColor, dotSeconds);
    tween::Tint(snappedToRight ? leftDot : rightDot, OtherDotColor(), dotSeconds);
}

Color WeaponSpecsController::OtherDotColor() const {
    // Derived from the selected dot's colour, so a change to that one carries over to the other.
    return TolmoExtensions::Brightness(selectedViewDotColor, otherDotBrightness);
}
