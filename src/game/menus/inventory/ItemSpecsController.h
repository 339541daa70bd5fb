#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "game/core/items/ShopItem.h"
#include "game/menus/PopUpAnimator.h"
#include "game/menus/inventory/ItemCard.h"

/// The details of one piece of armour, from which it is put on, taken off or sold. A popup of `GUIManager`.
class ItemSpecsController : public Behaviour {
public:
    struct BonusRow {
        Ref<Image> icon;
        Ref<Label> text;
    };

    /// Where the coins of a sale appear; may be empty.
    Ref<Node> itemSlot;
    Ref<PopUpAnimator> animator;
    /// From `Rare` to `Unique`.
    std::vector<BonusRow> bonuses;
    Ref<Label> itemName, hp;
    Ref<ItemCard> itemCard;
    Ref<Button> close, sell, equip, unEquip, background;

    void SetUp(ShopItemPtr shown);

    void EquipButtonOnClick();
    void UnEquipButtonOnClick();
    void SellButtonOnClick();
    void Close();

private:
    void OnFirstFrame() override;

    void ShowBonuses() const;
    void CheckButtons() const;
    void Sell();
    void RefreshAndClose();

    ShopItemPtr item;
};
