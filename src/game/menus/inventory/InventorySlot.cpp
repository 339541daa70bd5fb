/*
 * Paints one item tile in its filled or empty form and passes its taps on to the inventory tab.
 * Both forms first reset the cover, the marks and the button, so a lock or selection must be put
 * on after the tile is filled. Refilling the same tile is the normal way to update it.
 */
#include "game/menus/inventory/InventorySlot.h"

#include "game/core/services/AudioManager.h"
#include "game/menus/inventory/Gear.h"
#include "game/menus/inventory/InventoryTab.h"
#include "game/menus/inventory/RankStars.h"
#include "game/ui/GUIManager.h"
#include "game/ui/widgets/ClickPitch.h"

namespace {

constexpr float emptyAlpha = 0.15f;

}  // namespace

void InventorySlot::SetSlotItem(const ShopItemPtr& shown, bool isEquipped) {
    ResetStatusVisuals();
    containingItem = shown;
    state = isEquipped ? InventorySlotState::Equipped : InventorySlotState::Filled;
    // Cleared before subscribing, or each refill would add another handler and one tap would be
    // reported several times.
    button->onClick.Clear();
    button->onClick.Subscribe(*this, &InventorySlot::OnTap);

    SetBackground(shown->quality);
    ShowRankStars(stars, shown->Rank());
    const ItemPresentable* row = Gui().GetItemPresentableFrom(*shown);
    item->node().SetActive(row != nullptr);
    if (row) item->SetSprite(row->icon);
    upgradeArrow->SetActive(!isEquipped && gear::IsBetterThanWorn(*shown));
    equippedIndicator->SetActive(isEquipped);
}

void InventorySlot::SetSlotEmpty() {
    ResetStatusVisuals();
    containingItem = nullptr;
    state = InventorySlotState::Empty;
    button->onClick.Clear();

    SetBackground(ItemQuality::Common);
    // Must follow `SetBackground`, whose white tint would make the ground opaque again.
    slot->SetAlpha(emptyAlpha);
    ShowRankStars(stars, {});
    item->node().SetActive(false);
    HideUpgradeArrow();
    equippedIndicator->SetActive(false);
}

void InventorySlot::SetBackground(ItemQuality quality) const {
    slot->SetSprite(Gui().GetItemContainerBgFor(quality));
    slot->SetColor(colors::white);
}

void InventorySlot::OnTap() {
    // The tile goes along with the item so that the tab can mark it as picked.
    if (InventoryTab* tab = InventoryTab::Find()) tab->OnItemClick(containingItem, *this);
    RootManager::audioManager->PlaySfx("Button", click_pitch::itemTile);
}

void InventorySlot::ResetStatusVisuals() const {
    for (const Ref<Node>& mark : {blackOutCover, lockedIcon, selectedIcon}) mark->SetActive(false);
    button->SetInteractable(true);
}

void InventorySlot::Cover(Node& mark) const {
    // Resetting first leaves one mark at a time: selecting a locked tile swaps the lock for the
    // selection.
    ResetStatusVisuals();
    blackOutCover->SetActive(true);
    mark.SetActive(true);
    button->SetInteractable(false);
}

void InventorySlot::ShowEmptyButton(std::function<void()> action) const {
    HideUpgradeArrow();
    empty->onClick.Clear();
    empty->onClick.Subscribe(std::move(action));
    empty->node().SetActive(true);
}

void InventorySlot::HideEmptyButton() const {
    empty->onClick.Clear();
    empty->node().SetActive(false);
}
