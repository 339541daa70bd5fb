#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/core/items/ShopItem.h"

/// The square tile of one owned item. Made by whichever screen lists items.
// TODO: the inventory's part: the tap, the upgrade arrow, the equipped mark, and the empty and crafting states.
class InventorySlot : public Behaviour {
public:
    Ref<Button> button;
    /// The quality's ground and the item's picture.
    Ref<Image> slot, item;
    std::vector<Ref<Image>> stars;

    ShopItemPtr containingItem;
    int itemUid = 0;

    void SetSlotItem(const ShopItemPtr& shown);
};
