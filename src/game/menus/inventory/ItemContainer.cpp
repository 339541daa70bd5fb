/*
 * Fills a reward tile with a picture, a quality ground and an amount. Each overload turns its kind
 * of reward into these three values, and `Show` sets them together, so nothing from an earlier
 * reward remains.
 */
#include "game/menus/inventory/ItemContainer.h"

#include "game/core/economy/CurrencyManager.h"
#include "game/ui/GUIManager.h"

namespace {

std::string AmountAboveOne(int amount) {
    // 5 gives "5"; 1, 0 and negative amounts give no text.
    return amount > 1 ? std::to_string(amount) : "";
}

ItemQuality FrameOf(ChestRewardQuality chestRewardQuality) {
    switch (chestRewardQuality) {
        case ChestRewardQuality::Rare: return ItemQuality::Rare;
        case ChestRewardQuality::Epic: return ItemQuality::Epic;
        // The top chest quality takes the `Unique` frame, as the names of the two scales differ
        // here.
        case ChestRewardQuality::Legendary: return ItemQuality::Unique;
    }
    throw std::out_of_range("chestRewardQuality");
}

}  // namespace

void ItemContainer::SetItem(CurrencyType currencyType, int amount) {
    // A currency without data leaves the tile as it was.
    if (const auto* currency = RootManager::currencyManager->GetCurrencyData(currencyType))
        Show(currency->currencyIcon, currency->quality, AmountAboveOne(amount));
}

void ItemContainer::SetItem(ChestRewardQuality chestRewardQuality, int amount) {
    const ItemQuality frame = FrameOf(chestRewardQuality);
    Show(Gui().GetChestIcon(chestRewardQuality), frame, std::to_string(amount));
}

void ItemContainer::SetItem(const ShopItem& item, int amount) {
    if (item.itemType == ItemType::Weapon) return;
    // An item without an armour row also leaves the tile unchanged.
    if (const auto* row = Gui().GetArmorPresentableFrom(item.uid))
        Show(row->icon, item.quality, AmountAboveOne(amount));
}

void ItemContainer::SetRandomEquipment(ItemQuality quality) {
    Show(Gui().randomEquipmentIcon, quality, "");
}

void ItemContainer::Show(Sprite picture, ItemQuality quality, std::string_view text) const {
    icon->SetSprite(picture);
    bg->SetSprite(Gui().GetItemContainerBgFor(quality));
    quantity->SetText(text);
}
