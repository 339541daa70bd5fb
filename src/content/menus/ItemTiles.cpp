/*
 * Builds the item tiles: inventory slots, item containers and item cards. The first two have
 * builders that turn a bare node into a tile, so the same code serves for templates and for tiles
 * placed directly through AddTile. A card is built from its parts by AddCardParts, which also
 * works on a card made elsewhere. Marks for passing states, such as locked or selected, are built
 * at once and left inactive.
 */
#include "content/menus/ItemTiles.h"

#include "content/kit/Kit.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/menus/inventory/InventorySlot.h"
#include "game/menus/inventory/ItemCard.h"
#include "game/menus/inventory/ItemContainer.h"

namespace {

// Returns its argument, so that a mark can be made, hidden and stored in one expression.
Node& Hidden(Node& node) {
    node.SetActive(false);
    return node;
}

// The builder must add a Tile to the root, or the final lookup has nothing to find. The place is
// set after the build because the builders give the root their own size of 100 by 100, which would
// otherwise win.
template <class Tile>
Tile& AddTile(Node& parent, std::string name, const Place& place, void (*build)(Node&)) {
    Node& root = parent.AddChild(std::move(name));
    build(root);
    UiRect::Of(root).SetPlace(place);
    return root.Get<Tile>();
}

/// Drawn four times as large as it rests, for its stamping.
Node& AddEquippedStamp(Node& card) {
    constexpr float restScale = 0.25f;
    Node& stamp = AddRect(card, "Equipped", at::Top({}, {0, 0})).node();
    stamp.SetLocalScale(restScale);
    // The tag's scale of 4 undoes the stamp's 0.25, so at rest it shows at 120 by 34.
    kit::Tag(stamp, "Equipped", {.at = at::Center({120, 34})}).node().SetLocalScale(1 / restScale);
    return stamp;
}

void AddMarks(InventorySlot& slot) {
    Node& root = slot.node();
    const auto addMark = [&](std::string_view sprite, std::string name, const Place& place) -> Node& {
        return Hidden(kit::Icon(root, sprite, {.at = place, .name = std::move(name)}).node());
    };
    slot.upgradeArrow = addMark("upgrade-arrow", "UpgradeArrow", at::TopRight({28, 30}, {-4, -4}));
    slot.blackOutCover = Hidden(kit::Box(root, palette::well.WithAlpha(0.62f), {.name = "Cover", .radius = 16}).node());
    slot.lockedIcon = addMark("lock", "Locked", at::Center({38, 38}));
    slot.selectedIcon = addMark("check", "Selected", at::Center({58, 58}));
    // Inside the tile's top, however large the grid draws it, so that the tile's frame shows all round; tall enough
    // for the least size of text.
    const Place markPlace{
        .anchorMin{0.03f, 1}, .anchorMax{0.97f, 1}, .pivot{0.5f, 1}, .position{0, -4}, .sizeDelta{0, 33}};
    // The width follows the tile while the height stays 33: a tile 100 wide gets a mark of 94, one
    // 200 wide a mark of 188.
    slot.equippedIndicator = Hidden(kit::Tag(root, "Equipped", {.at = markPlace}).node());
    slot.empty = kit::CloseButton(root, at::TopRight({38, 40}, {12, 12}));
    // It takes the item off, which is no way back.
    slot.empty->answersBack = false;
    Hidden(slot.empty->node()).name = "Clear";
}

}  // namespace

void BuildInventorySlot(Node& root) {
    UiRect::Of(root).SetPlace(at::Size(100, 100));
    auto& slot = root.Add<InventorySlot>();
    // The button and the ground image sit on the root itself, so the whole tile answers a tap.
    slot.button = root.Add<Button>();
    slot.slot = root.Add<Image>();
    slot.item = kit::Icon(root, "", {.at = kit::tilePicture});
    slot.stars = kit::Stars(root, {.at = at::Bottom({96, 22}, {0, 4})});
    AddMarks(slot);
}

void BuildItemContainer(Node& root) {
    UiRect::Of(root).SetPlace(at::Size(100, 100));
    auto& tile = root.Add<ItemContainer>();
    tile.bg = root.Add<Image>(kit::TileSprite(kit::TileColor::Common));
    // This tile has no button of its own, so its ground leaves taps to others.
    tile.bg->catchesTaps = false;
    tile.icon = kit::Icon(root, "", {.at = kit::tilePicture});
    tile.quantity = kit::Label(root, "", TextStyle::Caption,
                               {.at = at::BottomStrip(30, 3, 8), .name = "Quantity", .align = TextAlign::Right});
}

InventorySlot& AddInventorySlot(kit::Parent parent, std::string name, const Place& place) {
    return AddTile<InventorySlot>(parent, std::move(name), place, BuildInventorySlot);
}

ItemContainer& AddItemContainer(kit::Parent parent, const Place& place) {
    return AddTile<ItemContainer>(parent, "ItemContainer", place, BuildItemContainer);
}

ItemCard& AddItemCard(kit::Parent parent, const Place& place) {
    auto& card = AddRect(parent, "ItemCard", place).node().Add<ItemCard>();
    AddCardParts(card);
    return card;
}

void AddCardParts(ItemCard& card) {
    Node& root = card.node();
    card.bg = kit::Icon(root, "tile-common", {.name = "Ground"});
    card.icon = kit::Icon(root, "", {.at = at::Fill({18, 20, 18, 52})});
    card.uniqueVfx = Hidden(AddRect(root, "UniqueVfx", at::Center({}, {0, 14})).node());
    UiParticles::AddTo(*card.uniqueVfx, "Sparkles");

    // A title set beforehand is kept. The plate spans 18 to 50 above the bottom edge, and the icon
    // ends at 52, just clear of it.
    if (!card.title) {
        Image& plate = kit::Box(root, palette::ink.WithAlpha(0.8f), {.at = at::BottomStrip(32, 18, 10), .radius = 10});
        card.title =
            kit::Label(plate, "", TextStyle::Small, {.at = at::Fill(Insets::Sides(6)), .name = "Title", .size = 20});
    }
    // The stars hang 13 below the card and end at 19, so they touch the plate's lower edge.
    card.stars = kit::Stars(root, {.at = at::Bottom({140, 32}, {0, -13})});
    card.equipGlow = kit::Box(root, colors::white, {.name = "EquipGlow", .radius = 16});
    Hidden(card.equipGlow->node());
    card.equipped = Hidden(AddEquippedStamp(root));
}
