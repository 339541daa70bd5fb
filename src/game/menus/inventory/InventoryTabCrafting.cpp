/*
 * Runs the crafting mode, from picking two pieces to showing the merged one. The first pick fills
 * the selected slot, previews the result and locks the tiles that cannot be merged with it; the
 * second fills the consuming slot and enables the craft button. Crafting merges the pieces first
 * and animates afterwards, with `craftBusy` blocking input in between. Almost every path ends in
 * `ResetCraftingUi`, which clears the picks and the flag and rebuilds the grid.
 */
#include "engine/math/Format.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/tween/Tween.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/progress/EventManager.h"
#include "game/core/services/AudioManager.h"
#include "game/menus/FeatureManager.h"
#include "game/menus/FooterController.h"
#include "game/menus/inventory/Gear.h"
#include "game/menus/inventory/InventoryTab.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float popScale = 0.5f;
constexpr float popSeconds = 0.2f;
constexpr float flightSeconds = 0.35f;
constexpr float fusedSeconds = 0.1f;

void Allow(Button& button, bool isAllowed) {
    button.SetInteractable(isAllowed);
    button.node().Get<Image>().SetGrayscale(isAllowed ? 0 : 1);
}

void Pop(const InventorySlot& slot) {
    tween::Scale(slot.node(), 1, popSeconds).From(popScale).Eased(Ease::OutBack);
}

// The target is a local position, which works because the slots are siblings. It is read when the
// tween is built, not when it starts.
Tween Fly(const InventorySlot& slot, const InventorySlot& to) {
    return tween::LocalMove(slot.node(), to.node().LocalPosition(), flightSeconds).Eased(Ease::InQuad);
}

/// The bonus that the quality unlocks: each one above `Common` adds the next of the piece's stats.
std::string GetItemStatForQuality(const ShopItem& item, ItemQuality quality) {
    // Shifts the quality down by one to index the stats: value 1 reads `itemStats[0]`, value 0
    // gives -1 and so no text. A piece with too few stats also gives an empty text.
    const int index = static_cast<int>(quality) - 1;
    if (index < 0 || index >= std::ssize(item.itemStats)) return "";
    const ItemStat& stat = item.itemStats[index];
    return fmt::format("{} +{}%", ContentManager::StatDescriptionFor(stat.statType),
                       FormatGrouped(stat.value * 100, 2));
}

void AnnounceCraft(Sprite icon) {
    RootManager::featureManager->AddFeatureUnlockAnimation(
        {.unlockedFeatureIcon = icon,
         .unlockedFeatureTitle = "Crafted!",
         .unlockedFeatureDesc = "Item power increased!",
         .animationDestination = Gui().footer->Tab(MenuTab::Inventory).tab->icon->node(),
         .subText = "Success!"});
}

}  // namespace

// Brings the crafting panel back to "nothing selected". It relies on `craftSlotPosCache` having
// been filled on the first frame.
void InventoryTab::ResetCraftingUi() {
    const auto slots = CraftSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        InventorySlot& slot = *slots[i];
        slot.SetSlotEmpty();
        slot.HideEmptyButton();
        // `SetSlotEmpty` has just dimmed the ground and enabled the button, so this line and the
        // next must come after it.
        slot.SetBackground(ItemQuality::Common);
        slot.button->SetInteractable(false);
        // A pop or flight still running would go on moving the slot after it has been put back.
        tween::Kill(slot.node());
        slot.node().SetLocalPosition(craftSlotPosCache[i]);
        slot.node().SetLocalScale(1);
    }
    craftNothingSelectedText->node().SetActive(true);
    craftResultQualityBonusIcon->node().SetActive(false);
    craftResultHpText->node().SetActive(false);
    craftResultQualityBonusText->node().SetActive(false);
    plusIcon->node().SetActive(false);
    craftConsumingItemSlot->node().SetActive(false);

    Allow(*craftSelectedButton, false);
    Allow(*backButton, true);
    // Asked anew each time, since a merge may have used up the last matching pieces.
    Allow(*quickCraftButton, CanQuickCraft());
    consumingTile = nullptr;
    craftBusy = false;
    // Refilling the grid also removes the locks and selection marks and shows the hidden tiles
    // again.
    UpdateInventory();
}

// Takes back the second pick alone; the first pick, the preview and the locks in the grid stay.
void InventoryTab::ResetConsumingItemSlot() {
    if (consumingTile) consumingTile->ResetStatusVisuals();
    consumingTile = nullptr;

    InventorySlot& slot = *craftConsumingItemSlot;
    Pop(slot);
    slot.SetSlotEmpty();
    slot.HideEmptyButton();
    // Reads the first pick's item, so the selected slot must be filled. That holds because the
    // button that leads here is shown by `PickSecond` and hidden by a full reset.
    slot.SetBackground(craftSelectedItemSlot->containingItem->quality);
    Allow(*craftSelectedButton, false);
}

void InventoryTab::Pick(const ShopItemPtr& item, InventorySlot& tile) {
    const ShopItemPtr result = gear::ResultOfMerging(*item);
    // A piece without a merge result cannot be picked, and the tap has no effect on the panel.
    if (!result) return;
    // `PickFirst` fills the slot without the equipped flag, so `Filled` is the right test even
    // when the first pick is a worn piece.
    if (craftSelectedItemSlot->state == InventorySlotState::Filled) {
        PickSecond(item, tile);
    } else {
        PickFirst(item, result);
    }
    // Done after the pick so that the selection replaces any lock that `PickFirst` put on this
    // tile. It also disables the tile, so the same piece cannot be picked twice.
    tile.SetSelectedForCraft();
    // `SetSlotItem` has made the craft slots tappable, and a tap on one would count as a pick from
    // the grid.
    for (const Ref<InventorySlot>& slot : CraftSlots()) slot->button->SetInteractable(false);
}

void InventoryTab::PickFirst(const ShopItemPtr& item, const ShopItemPtr& result) {
    Pop(*craftSelectedItemSlot);
    craftSelectedItemSlot->SetSlotItem(item);
    // Clearing the first pick resets everything, because preview, locks and second pick all depend
    // on it.
    craftSelectedItemSlot->ShowEmptyButton([this] { ResetCraftingUi(); });
    plusIcon->node().SetActive(true);
    craftConsumingItemSlot->node().SetActive(true);
    // The slot is still empty; the ground hints at the quality of the first pick.
    craftConsumingItemSlot->SetBackground(item->quality);
    ShowCraftResult(result);

    for (const Ref<InventorySlot>& other : inventorySlots) {
        if (!other->containingItem) {
            other->node().SetActive(false);
        } else if (!gear::CanMerge(*item, *other->containingItem)) {
            other->SetLockedForCraft();
        }
    }
}

void InventoryTab::PickSecond(const ShopItemPtr& item, InventorySlot& tile) {
    // A third pick takes the place of the second.
    if (consumingTile) consumingTile->ResetStatusVisuals();
    // Kept so that the mark on this tile can be removed when the pick is taken back or replaced.
    consumingTile = tile;

    Pop(*craftConsumingItemSlot);
    craftConsumingItemSlot->SetSlotItem(item);
    craftConsumingItemSlot->ShowEmptyButton([this] { ResetConsumingItemSlot(); });
    Allow(*craftSelectedButton, true);
}

void InventoryTab::ShowCraftResult(const ShopItemPtr& result) const {
    craftResultingSlot->SetSlotItem(result);
    craftNothingSelectedText->node().SetActive(false);
    craftResultHpText->node().SetActive(true);
    craftResultHpText->SetText(
        fmt::format("HP: <color=green>{}</color>", RootManager::contentManager->GetHpAmountOf(*result)));

    // The bonus is shown for a result at level 0; at level 1 or more its icon and text stay
    // hidden, as the reset left them.
    if (result->qualityLevel > 0) return;
    craftResultQualityBonusIcon->node().SetActive(true);
    craftResultQualityBonusIcon->SetSprite(Gui().GetQualityBonusIconFor(result->quality));
    craftResultQualityBonusText->node().SetActive(true);
    craftResultQualityBonusText->SetText(GetItemStatForQuality(*result, result->quality));
}

void InventoryTab::CraftSelectedItemOnClick() {
    if (craftBusy) return;
    const ShopItemPtr result = craftResultingSlot->containingItem;
    // The merge happens before any animation, so the flights merely show what is already done. If
    // it is refused, the picks are dropped.
    if (!gear::Merge(craftSelectedItemSlot->containingItem, craftConsumingItemSlot->containingItem, result)) {
        ResetCraftingUi();
        return;
    }
    craftBusy = true;
    RootManager::eventManager->EventPerformed(TolmoEventType::CraftPerformed);

    // Hidden so that a tap cannot reset the panel in the middle of the animation.
    craftSelectedItemSlot->HideEmptyButton();
    craftConsumingItemSlot->HideEmptyButton();
    plusIcon->node().SetActive(false);
    for (const Ref<Button>& button : {quickCraftButton, craftSelectedButton, backButton}) Allow(*button, false);
    AnimateCraft(*result);
}

// The second piece flies to the first in 0.35 s, the effect plays, and after 0.1 s both fly
// together to the result, ending at about 0.8 s. All flights are built while the slots are at
// rest, so they aim at the resting places.
void InventoryTab::AnimateCraft(const ShopItem& result) {
    const InventorySlot& first = *craftSelectedItemSlot;
    const InventorySlot& second = *craftConsumingItemSlot;
    tween::Sequence(second.node())
        .Append(Fly(second, first))
        .Call([this] { PlayVfxAt(*craftSelectedItemSlot); })
        .Wait(fusedSeconds)
        .Append(Fly(first, *craftResultingSlot))
        .Join(Fly(second, *craftResultingSlot))
        .OnComplete([this, icon = Gui().GetArmorPresentableFrom(result.uid)->icon] {
            PlayVfxAt(*craftResultingSlot);
            ResetCraftingUi();
            // Worn pieces can be merged too, so the player's figures are worked out again.
            UpdatePlayerPower();
            Gui().UpdateFooterBadges();
            AnnounceCraft(icon);
        });
}

void InventoryTab::PlayVfxAt(const InventorySlot& slot) const {
    vfx->node().SetPosition(slot.node().Position());
    vfx->Play();
    RootManager::audioManager->PlaySfx("ItemPickUp");
}

void InventoryTab::QuickCraftOnClick() {
    if (craftBusy) return;
    gear::MergeAll();
    RootManager::eventManager->EventPerformed(TolmoEventType::AutoCraftPerformed);
    RootManager::audioManager->PlaySfx("UpgradeUp");
    // Picks made before the quick craft are dropped, as their pieces may have been merged away.
    ResetCraftingUi();
    UpdatePlayerPower();
    Gui().UpdateFooterBadges();
}
