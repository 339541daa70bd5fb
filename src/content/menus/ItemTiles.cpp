#include "content/menus/ItemTiles.h"

#include "content/kit/Kit.h"
#include "game/menus/inventory/InventorySlot.h"

void BuildInventorySlot(Node& root) {
    UiRect::Of(root).SetPlace(at::Size(100, 100));
    auto& slot = root.Add<InventorySlot>();
    slot.button = root.Add<Button>();
    slot.slot = root.Add<Image>();
    slot.item = kit::Icon(root, "", {.at = at::Fill({10, 8, 10, 12})});
    slot.stars = kit::Stars(root, {.at = at::Bottom({96, 22}, {0, 4})});
}
