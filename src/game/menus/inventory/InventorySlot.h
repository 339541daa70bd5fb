#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/core/items/ShopItem.h"

enum class InventorySlotState { Empty, Filled, Equipped };

/// The square tile of one owned item; a tap on it goes to the inventory tab. Made by whichever screen lists items.
class InventorySlot : public Behaviour {
public:
    /// The whole tile, and the small button that clears it in the crafting panel.
    Ref<Button> button, empty;
    /// The quality's ground and the item's picture.
    Ref<Image> slot, item;
    Ref<Node> upgradeArrow, equippedIndicator, blackOutCover, lockedIcon, selectedIcon;
    std::vector<Ref<Image>> stars;

    InventorySlotState state = InventorySlotState::Empty;
    ShopItemPtr containingItem;

    InventorySlot() { ForgoFrameHooks(); }

    void SetSlotItem(const ShopItemPtr& shown, bool isEquipped = false);
    void SetSlotEmpty();
    /// Opaque, also while the tile is empty.
    void SetBackground(ItemQuality quality) const;

    void SetSelectedForCraft() const { Cover(*selectedIcon); }
    void SetLockedForCraft() const { Cover(*lockedIcon); }
    void ResetStatusVisuals() const;
    void HideUpgradeArrow() const { upgradeArrow->SetActive(false); }
    void ShowEmptyButton(std::function<void()> action) const;
    void HideEmptyButton() const;

private:
    void OnTap();
    void Cover(Node& mark) const;
};
