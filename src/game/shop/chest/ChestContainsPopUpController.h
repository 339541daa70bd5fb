#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"
#include "game/shop/chest/ChestContents.h"
#include "game/ui/popups/ShopPopUp.h"

class ItemContainer;

/// One row of the list below.
class ChestContainsItemRowDisplay : public Behaviour {
public:
    Ref<ItemContainer> itemContainer;
    Ref<Label> text, percent;
};

/// Lists what a chest of the shop may hold, in a panel that grows by the height of each row.
/// `GUIManager::ChestContainsPopUp` makes it.
class ChestContainsPopUpController : public ShopPopUp {
public:
    Template itemRowPrefab;
    Ref<Node> rowContainer;

    ChestContainsPopUpController() : ShopPopUp({.panelDelay = 0.35f, .panelEntryScale = 0.8f}) {}

    void FillItems(const ChestContents& contents) const;

private:
    ChestContainsItemRowDisplay& AddRow(std::string_view text, float chance) const;
};
