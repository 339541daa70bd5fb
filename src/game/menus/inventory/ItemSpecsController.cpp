/*
 * Fills the details popup for one piece and carries out equipping, unequipping and selling.
 * `SetUp` must run first, since the other steps work on the item it stores. Each action changes
 * the gear, then refreshes the inventory tab and the footer badges and closes the popup. Selling
 * asks for confirmation before it does so.
 */
#include "game/menus/inventory/ItemSpecsController.h"

#include "engine/math/Format.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/core/services/AudioManager.h"
#include "game/menus/inventory/Gear.h"
#include "game/menus/inventory/InventoryTab.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr Color lockedText{0.5f, 0.5f, 0.5f, 1};
constexpr float coinSeconds = 1.5f;

const ArmorPresentable& RowOf(const ShopItem& item) {
    return *Gui().GetArmorPresentableFrom(item.uid);
}

void Offer(Button& button, bool isOffered) {
    button.node().SetActive(isOffered);
    // Also enables buttons again that `Close` has disabled.
    button.SetInteractable(isOffered);
}

}  // namespace

void ItemSpecsController::SetUp(ShopItemPtr shown) {
    item = std::move(shown);
    itemCard->SetUp(RowOf(*item).armorType, item->quality, item->qualityLevel);
    itemCard->HoverIcon();
    itemCard->SetEquipped(PlayerPreferences::Instance().IsEquipped(*item));

    // Name and colour are copied from the card's title, so the card has to be set up before.
    itemName->SetText(itemCard->title->Text());
    itemName->SetColor(itemCard->title->GetColor());
    hp->SetText(fmt::format("HP +{}", RootManager::contentManager->GetHpAmountOf(*item)));
    ShowBonuses();
    CheckButtons();
}

void ItemSpecsController::OnFirstFrame() {
    animator->AnimateIn();
}

void ItemSpecsController::ShowBonuses() const {
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
        const auto& [icon, text] = bonuses[i];
        // A row beyond the item's stats keeps the text it had.
        if (i < item->itemStats.size()) {
            const ItemStat& stat = item->itemStats[i];
            text->SetText(fmt::format("{} +{}%", ContentManager::StatDescriptionFor(stat.statType),
                                      FormatGrouped(stat.value * 100, 1)));
        }
        // Row 0 stands for quality value 1, row 1 for value 2 and so on. An item of quality value
        // 2 therefore has rows 0 and 1 unlocked, and later rows show the lock and grey text.
        const auto quality = static_cast<ItemQuality>(i + 1);
        const bool isUnlocked = quality <= item->quality;
        icon->SetSprite(isUnlocked ? Gui().GetQualityBonusIconFor(quality) : Gui().lockedSprite);
        icon->SetColor(isUnlocked ? colors::white : Gui().GetTextColorForWeaponRank(quality));
        text->SetColor(isUnlocked ? colors::white : lockedText);
    }
}

// A piece that is not bought offers no action. A bought one can be sold even while worn, and
// offers either equipping or unequipping.
void ItemSpecsController::CheckButtons() const {
    const PlayerPreferences& save = PlayerPreferences::Instance();
    const bool isBought = save.IsBought(*item), isEquipped = save.IsEquipped(*item);
    Offer(*sell, isBought);
    Offer(*equip, isBought && !isEquipped);
    Offer(*unEquip, isBought && isEquipped);
}

void ItemSpecsController::EquipButtonOnClick() {
    gear::Equip(item);
    RefreshAndClose();
}

void ItemSpecsController::UnEquipButtonOnClick() {
    gear::UnEquip(*item);
    RefreshAndClose();
}

void ItemSpecsController::SellButtonOnClick() {
    const std::string price = GUIManager::NumberToShortText(ContentManager::SellPriceOf(*item, RowOf(*item)));
    // The popup may be gone by the time the answer comes, so the callback holds a reference and
    // tests it instead of using `this` directly.
    const auto sellIfOpen = [self = Ref(*this)] {
        if (self) self->Sell();
    };
    Gui().ConfirmationPopUp(
        {.title = fmt::format("Sell {}?", itemName->Text()),
         .message = fmt::format("Do you really wish to sell\n{} for <sprite=\"coinimg\" index=0> {} ?",
                                itemName->Text(), price),
         .confirmText = "Sell",
         .cancelText = "No",
         .confirmLook = ButtonAppearances::Red,
         .cancelLook = ButtonAppearances::Gray,
         .onConfirm = sellIfOpen,
         .onCancel = [] { Log::Info("Cancel on Click"); }});
}

void ItemSpecsController::Sell() {
    RootManager::audioManager->PlaySfx("ItemSold");
    // The coins hang under `itemSlot`, not under this popup, and are left out when no slot was
    // given.
    if (itemSlot) {
        Node& coins = Gameplay().SpawnVfx("CoinBlast", itemSlot->Position(), coinSeconds,
                                          {.parent = itemSlot.Get(), .usePooling = true});
        // It has kept its size in the world, and is measured in canvas units.
        coins.SetLocalScale(1);
    }
    // Has to come before the refresh, or the tab would still list the sold piece.
    RootManager::contentManager->Sell(item, RowOf(*item));
    RefreshAndClose();
}

void ItemSpecsController::RefreshAndClose() {
    // The tab may not exist yet; badges and popup are handled all the same.
    if (InventoryTab* tab = InventoryTab::Find()) tab->Refresh();
    Gui().UpdateFooterBadges();
    Close();
}

void ItemSpecsController::Close() {
    // Disabled before the popup animates out, so that a second tap cannot repeat a sale or another
    // action.
    for (const Ref<Button>& button : {close, sell, equip, unEquip, background}) button->SetInteractable(false);
    animator->AnimateOut();
}
