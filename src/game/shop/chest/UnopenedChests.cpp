#include "game/shop/chest/UnopenedChests.h"

#include "engine/prefs/Record.h"
#include "game/ui/GUIManager.h"

void UnopenedChests::Resume() {
    // Not `LoadRecord`: an older backup would bring back chests that have been opened since.
    const auto left = FromJson<UnopenedChests>(Service<Prefs>().GetString(key));
    if (left && left->count > 0) Gui().OpenChest(left->quality, left->isShopChest, left->count, true);
}

void UnopenedChests::Save() const {
    SaveRecord(key, *this);
}

bool UnopenedChests::IsSound() const {
    return quality >= ChestRewardQuality::Rare && quality <= ChestRewardQuality::Legendary && count <= packSize;
}
