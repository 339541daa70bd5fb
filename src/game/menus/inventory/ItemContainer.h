#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/economy/CurrencyType.h"
#include "game/core/items/ShopItem.h"

/// The small square tile of one reward. Made by whichever screen lists rewards.
class ItemContainer : public Behaviour {
public:
    Ref<Image> icon, bg;
    Ref<Label> quantity;

    void SetItem(CurrencyType currencyType, int amount);
    /// The only kind that also shows an amount of 1.
    void SetItem(ChestRewardQuality chestRewardQuality, int amount);
    /// Does nothing for a weapon.
    void SetItem(const ShopItem& item, int amount);
    /// A piece of armour that is still to be rolled.
    void SetRandomEquipment(ItemQuality quality);

private:
    void Show(Sprite picture, ItemQuality quality, std::string_view text) const;
};
