#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/items/ShopItem.h"

/// One of the four tiles around the inventory's figure: what the player wears of one type. A part of `InventoryTab`.
class EquipmentSlot : public Behaviour {
public:
    ItemType itemType = ItemType::Vest;
    Ref<Image> itemIcon, slot;
    Ref<Label> weaponNameAndType;
    std::vector<Ref<Image>> stars;

    /// Null shows the name of the type.
    void SetEquippedItem(ShopItemPtr item);

private:
    void OnCreate() override;

    void OnTap() const;

    ShopItemPtr worn;
};
