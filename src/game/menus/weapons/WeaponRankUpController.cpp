/*
 * Compares the weapon's present rank with the next, takes the essence, and plays the merging of
 * the two cards. The opener sets the item and row, then the first frame starts Open, which fills
 * the popup and enables its buttons after a short wait. A popup performs one rank-up at most:
 * shouldResetUiOnClose marks it as used, and Close then refreshes the row and opens a new popup
 * for the following rank. Until delayBeforeClose is cleared, Close does nothing.
 */
#include "game/menus/weapons/WeaponRankUpController.h"

#include "engine/ui/UiTweens.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/core/progress/EventManager.h"
#include "game/core/progress/QuestManager.h"
#include "game/menus/PopUpAnimator.h"
#include "game/menus/weapons/OwnedWeapon.h"
#include "game/ui/GUIManager.h"

namespace {

// Counted from the tap on the rank-up button; Close is ignored for this long.
constexpr float closeLockSeconds = 1.3f;

constexpr float hideSeconds = 0.2f;
constexpr float panelSeconds = 0.35f;
constexpr float panelResizeDelay = 0.15f;
constexpr float mergedPanelY = 50;
constexpr float mergedPanelHeight = 340;
constexpr float shakeStrength = 5;
constexpr float shakeSeconds = 2;
constexpr int shakeVibrato = 15;
// The cards start to slide after 0.5 seconds and take 1 second, so they meet at 1.5.
constexpr float slideDelay = 0.5f;
constexpr float slideSeconds = 1;

// The flash starts at 1.25 seconds and grows for 0.25, so it is at its fullest at 1.5, just as the
// cards meet. It is gone at 2.45, after the hold of 0.1 and the fade of 0.85.
constexpr float flashDelay = 1.25f;
constexpr float flashInSeconds = 0.25f;
constexpr float flashScale = 3.5f;
constexpr float flashHoldSeconds = 0.1f;
constexpr float flashOutSeconds = 0.85f;

}  // namespace

void WeaponRankUpController::OnEnable() {
    RootManager::currencyManager->OnCurrencyChange.Subscribe(*this, [this](CurrencyType changed) {
        // The popup is open before its opener has set the item, so an event may find none yet.
        if (changed == CurrencyType::WeaponEssence && viewingWeaponItem) UpdateCostText();
    });
}

void WeaponRankUpController::OnDisable() {
    if (RootManager::currencyManager) RootManager::currencyManager->OnCurrencyChange.Unsubscribe(*this);
}

Routine WeaponRankUpController::Open() {
    // No tap is taken while the panel is still coming in.
    rankUp->node().Get<Button>().SetInteractable(false);
    SetUp();
    animator->AnimateIn();
    co_await Seconds(panelDelay);
    CheckButtons();
}

void WeaponRankUpController::SetUp() const {
    ShowRank(viewingWeaponItem->Rank(), *weaponCardCurrent, *currentMaxLevel, *currentAtk);
    const std::optional<ItemRank> next = OwnedWeapon::NextRank(*viewingWeaponItem);
    // At the top of the ladder there is nothing to compare, so the parts about the next rank are
    // hidden and left unfilled.
    if (!next) {
        for (const Ref<Node>& part : hideOnMaxLevel) part->SetActive(false);
        showOnMaxLevel->SetActive(true);
        return tapToContinue->node().SetActive(true);
    }
    ShowRank(*next, *weaponCardNextRank, *nextRankMaxLevel, *nextRankAtk);
    weaponCardNextRank->HoverIcon();
    const WeaponType kind = WeaponDisplay::RowOf(*viewingWeaponItem).weaponType;
    nextRankQualityBonus->SetText(ContentManager::GetAbilityDescription(kind, next->quality));
    qualityBonusIcon->SetSprite(Gui().GetQualityBonusIconFor(next->quality));
    UpdateCostText();
}

void WeaponRankUpController::ShowRank(ItemRank rank, WeaponCard& card, Label& maxLevel, Label& attack) const {
    const WeaponType kind = WeaponDisplay::RowOf(*viewingWeaponItem).weaponType;
    card.SetUp(kind, rank);
    maxLevel.SetText(std::to_string(ContentManager::GetMaxUpgradeLevelFor(rank.quality, rank.qualityLevel)));
    // Both cards use the weapon's present level, so the two attack values differ by rank alone.
    attack.SetText(std::to_string(ContentManager::ShopAttackValue(kind, rank, viewingWeaponItem->level)));
}

bool WeaponRankUpController::CanPay() const {
    return RootManager::currencyManager->CanAfford(CurrencyType::WeaponEssence,
                                                   OwnedWeapon::RankUpPrice(*viewingWeaponItem));
}

void WeaponRankUpController::UpdateCostText() const {
    cost->SetText(fmt::format("{} / {}", RootManager::currencyManager->GetCurrency(CurrencyType::WeaponEssence),
                              OwnedWeapon::RankUpPrice(*viewingWeaponItem)));
    cost->SetColor(CanPay() ? colors::white : colors::red);
    // Here the hint is just taken away, once the balance suffices. CheckButtons is what shows it,
    // after the panel has come in.
    if (CanPay()) helperPopup->SetActive(false);
}

void WeaponRankUpController::CheckButtons() const {
    rankUp->UpdateButton(CurrencyType::WeaponEssence, OwnedWeapon::RankUpPrice(*viewingWeaponItem), "Rank Up");
    helperPopup->SetActive(!CanPay());
}

void WeaponRankUpController::RankUpButtonOnClick() {
    const std::optional<ItemRank> next = OwnedWeapon::NextRank(*viewingWeaponItem);
    // The flag is never cleared, so a second tap cannot rank up or charge again from the same
    // popup.
    if (shouldResetUiOnClose || !next || !CanPay()) return;
    delayBeforeClose = shouldResetUiOnClose = true;
    CallAfter(*this, [this] { delayBeforeClose = false; }, closeLockSeconds);
    // Must come before the spending below, which changes the balance that the button follows.
    LockRankUpButton();

    // Read before Change, since the price belongs to the rank that the weapon is about to leave.
    const int price = OwnedWeapon::RankUpPrice(*viewingWeaponItem);
    OwnedWeapon::Change(viewingWeaponItem, *next, viewingWeaponItem->level);
    RootManager::questManager->ActionPerformed(QuestType::WeaponRankUp);
    RootManager::currencyManager->ConsumeCurrency(CurrencyType::WeaponEssence, price);
    RootManager::eventManager->EventPerformed(TolmoEventType::WeaponRankUp);

    MergeCards();
    CallAfter(*this, [this] { Flash(); }, flashDelay);
}

void WeaponRankUpController::LockRankUpButton() const {
    // Left to follow the balance, the spending would grey it and lay the way to more essence under a second tap.
    rankUp->SetEnabled(false);
    rankUp->node().Get<Button>().SetInteractable(false);
}

void WeaponRankUpController::MergeCards() const {
    for (const Ref<Node>& part : hideOnRankUp) {
        // Switched off once shrunk, not at once, so that the shrinking can be seen.
        tween::Scale(part, 0, hideSeconds).OnComplete([part] { part->SetActive(false); });
    }
    // What shakes is the holder of the panel, which leaves the panel free to rise meanwhile.
    Node& shaken = *container->node().Parent();
    tween::ShakePosition(shaken, shakeStrength, shakeSeconds, {.vibrato = shakeVibrato});
    tween::AnchoredMove(container, tween::Axis::Y, mergedPanelY, panelSeconds);
    // Starts at 0.15 seconds and ends at 0.5, when the cards begin to slide.
    tween::Resize(container, {container->Width(), mergedPanelHeight}, panelSeconds).Delay(panelResizeDelay);
    for (const Ref<WeaponCard>& card : {weaponCardCurrent, weaponCardNextRank}) {
        tween::LocalMove(card->node(), tween::Axis::X, 0, slideSeconds).Delay(slideDelay).Eased(Ease::InBack);
    }
}

void WeaponRankUpController::Flash() const {
    // Change has already run, so this is the colour of the new quality.
    rankUpEffect->SetColor(Gui().GetTextColorForWeaponRank(viewingWeaponItem->quality));
    rankUpEffect->node().SetActive(true);
    tween::Sequence(rankUpEffect)
        .Append(tween::Fade(rankUpEffect, 1, flashInSeconds).From(0))
        .Join(tween::Scale(rankUpEffect->node(), flashScale, flashInSeconds).From(0))
        .Wait(flashHoldSeconds)
        .Append(tween::Fade(rankUpEffect, 0, flashOutSeconds))
        .Call([this] {
            // The first card is hidden as the effect ends, which leaves the card of the new rank
            // on view.
            tapToContinue->node().SetActive(true);
            weaponCardCurrent->node().SetActive(false);
            rankUpEffect->node().SetActive(false);
        });
}

void WeaponRankUpController::Close() {
    if (delayBeforeClose) return;
    if (shouldResetUiOnClose) {
        // The row is filled before the next popup opens from it. That popup takes the same item,
        // now one rank higher, and so compares it with the rank after.
        viewingWeaponContainer->SetUp(viewingWeaponItem);
        viewingWeaponContainer->RankUpButtonOnClick();
    }
    WeaponPopup::Close();
}
