#include "game/menus/inventory/InventorySlot.h"

#include "game/core/economy/ContentManager.h"
#include "game/ui/GUIManager.h"

void InventorySlot::SetSlotItem(const ShopItemPtr& shown) {
    containingItem = shown;
    itemUid = shown->uid;
    slot->SetSprite(Gui().GetItemContainerBgFor(shown->quality));

    const ItemPresentable* row = Gui().GetItemPresentableFrom(*shown);
    item->node().SetActive(row != nullptr);
    if (row) item->SetSprite(row->icon);

    const int starCount = ContentManager::GetMaxQualityLevelFor(shown->quality);
    const auto starSprites = Gui().GetStarSpritesForWeaponRank(shown->quality);
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i]->node().SetActive(i < starCount);
        stars[i]->SetSprite(i < shown->qualityLevel ? starSprites.full : starSprites.empty);
    }
}
