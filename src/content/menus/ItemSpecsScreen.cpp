/*
 * Builds the popup with the details of a piece of armour: a summary on top, a column of bonuses,
 * and the buttons at the bottom. BuildItemSpecs makes the frame and its animator first, then the
 * ItemSpecsController, and passes that to the helpers, which store their widgets in it. Texts that
 * depend on the item start empty.
 */
#include "content/kit/Kit.h"
#include "content/menus/InventoryScreens.h"
#include "content/menus/ItemTiles.h"
#include "engine/tween/Tween.h"
#include "game/menus/inventory/ItemSpecsController.h"

namespace {

constexpr int bonusCount = 4;
constexpr float bonusHeight = 54;
constexpr float side = 20;

void AddSummary(ItemSpecsController& specs, Node& body) {
    specs.itemCard = AddItemCard(body, at::TopLeft({190, 210}, {side, -26}));
    specs.itemName =
        kit::Label(body, "", TextStyle::Heading, {.at = at::TopRight({270, 100}, {-side, -34}), .name = "ItemName"});
    Image& row = kit::Box(body, palette::creamRow, {.at = at::TopRight({264, 72}, {-side, -150}), .radius = 16});
    kit::Icon(row, "hit-points", {.at = at::Left({52, 52}, {16, 0})});
    specs.hp = kit::Label(row, "", TextStyle::Body, {.at = at::Fill({70, 0, 12, 0}), .name = "Hp", .size = 36});
}

// Four rows of 54 with three gaps of 8 make 240, the height of the column, so a change of count,
// height or spacing needs a new height here. The rows ask for no width because the column
// stretches them. Their order is the order of the controller's list, where an icon stays paired
// with its text.
void AddBonuses(ItemSpecsController& specs, Node& body) {
    auto& column = kit::Column(body, {.at = at::TopStrip(240, 264, side), .spacing = 8, .stretches = true});
    for (int i = 0; i < bonusCount; ++i) {
        Image& row = kit::Box(column, palette::well, {.at = at::Size(0, bonusHeight), .name = "Bonus", .radius = 14});
        auto& icon = kit::Icon(row, "bonus-locked", {.at = at::Left({42, 42}, {8, 0})});
        auto& text = kit::Label(row, "", TextStyle::Caption,
                                {.at = at::Fill({62, 0, 12, 0}), .size = 25, .align = TextAlign::Left});
        specs.bonuses.push_back({icon, text});
    }
}

void AddButtons(ItemSpecsController& specs, Node& body) {
    // Equip and Unequip share the right place, so just one of them should be active at a time.
    const Place left = at::BottomLeft({190, 80}, {side, 14}), right = at::BottomRight({270, 80}, {-side, 14});
    specs.sell = kit::Button(body, "Sell", {.at = left, .name = "Sell", .hue = kit::Hue::Red}).button;
    specs.equip = kit::Button(body, "Equip", {.at = right, .name = "Equip"}).button;
    specs.unEquip = kit::Button(body, "Unequip", {.at = right, .name = "UnEquip", .hue = kit::Hue::Yellow}).button;
    specs.sell->Bind(specs, &ItemSpecsController::SellButtonOnClick);
    specs.equip->Bind(specs, &ItemSpecsController::EquipButtonOnClick);
    specs.unEquip->Bind(specs, &ItemSpecsController::UnEquipButtonOnClick);
}

}  // namespace

void BuildItemSpecs(Node& root) {
    const auto popup = kit::Popup(root, "Armor", {.size = {520, 690}});
    root.Add<UnscaledTweens>();
    auto& animator = root.Add<PopUpAnimator>();
    animator.bg = popup.backdrop.image;
    animator.container = popup.panel.frame.node();
    // The panel starts hidden, while the animator keeps a reference to show it by.
    animator.container->SetActive(false);

    auto& specs = root.Add<ItemSpecsController>();
    specs.animator = animator;
    specs.close = popup.close;
    specs.background = popup.backdrop.button;
    specs.close->Bind(specs, &ItemSpecsController::Close);
    // A tap on the backdrop ends in the same call as the close button.
    specs.background->Bind(specs, &ItemSpecsController::Close);
    AddSummary(specs, popup.node());
    AddBonuses(specs, popup.node());
    AddButtons(specs, popup.node());
}
