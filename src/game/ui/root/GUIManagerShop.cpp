/*
 * Opens the popups and panels around chests, rewards, Auto-Loot and the piggy bank, and hands each
 * the data it shows. A method creates the node from its prefab, then writes the fields of the
 * controller on it and returns the node to the caller. Because the fields are written after
 * creation, nothing that runs during creation can see them. The two popups opened through
 * `OpenInGame` may fail to appear, and the caller then gets null.
 */
#include <fmt/core.h>

#include "game/menus/FooterController.h"
#include "game/menus/inventory/ItemContainer.h"
#include "game/shop/ObtainedPanelController.h"
#include "game/shop/ShopTab.h"
#include "game/shop/chest/ChestContainsPopUpController.h"
#include "game/shop/chest/ChestPanelController.h"
#include "game/shop/chest/UnopenedChests.h"
#include "game/shop/offers/PiggyBankPopUp.h"
#include "game/shop/offers/WeaponEssencePopUp.h"
#include "game/ui/GUIManager.h"
#include "game/ui/popups/AutoLootPopUp.h"

Ref<Node> GUIManager::ShowNotEnoughWeaponEssencesPopUp(int requestedWeaponRankCost) const {
    const Ref<Node> popup = Open(notEnoughWeaponEssencesPopUpPrefab);
    popup->Get<WeaponEssencePopUp>().requestedWeaponRankUpgradeCost = requestedWeaponRankCost;
    return popup;
}

Ref<Node> GUIManager::OpenChest(ChestRewardQuality chestQuality, bool isShopChest, int chestAmount, bool isKept) const {
    // A shop chest counts as kept whatever the caller passes: `isShopChest` true with `isKept`
    // false still gives true. Only a chest with both flags false skips the record below.
    const bool kept = isShopChest || isKept;
    // The record is saved before the panel exists, so it does not depend on how far the opening
    // gets.
    if (kept) UnopenedChests{chestQuality, chestAmount, isShopChest}.Save();
    auto& panel = Instantiate<ChestPanelController>(chestPanelPrefab, {.parent = &node()});
    panel.chestQuality = chestQuality;
    panel.isShopChest = isShopChest;
    panel.chestAmount = chestAmount;
    panel.isKept = kept;
    return panel.node();
}

bool GUIManager::IsOpeningChests() const {
    // No flag is stored: the panel's presence below this node is the answer, so `OpenChest` must
    // keep parenting it here.
    return node().FindInChildren<ChestPanelController>() != nullptr;
}

Ref<Node> GUIManager::ChestContainsPopUp(const ChestContents& contents) const {
    const Ref<Node> popup = Open(chestContainsPopUpPrefab);
    popup->Get<ChestContainsPopUpController>().FillItems(contents);
    return popup;
}

Ref<Node> GUIManager::ShowObtainedPanel(const std::vector<CurrencyAmount>& currencies,
                                        const std::vector<ShopItemPtr>& items,
                                        const std::function<void()>& onClosed) const {
    auto& panel = Open(obtainedPanelPrefab)->Get<ObtainedPanelController>();
    panel.onClosed = onClosed;
    // Currencies and items share one container, currencies first. Each entry gets its own tile, so
    // two equal items make two tiles of amount 1 and are not added up.
    const Placement row{.parent = panel.itemContainer.Get()};
    for (const auto& [type, amount] : currencies)
        Instantiate<ItemContainer>(itemContainerPrefab, row).SetItem(type, amount);
    for (const ShopItemPtr& item : items) Instantiate<ItemContainer>(itemContainerPrefab, row).SetItem(*item, 1);
    return panel.node();
}

Ref<Node> GUIManager::ShowAutoLootPopUp(int minute) const {
    const Ref<Node> popup = OpenInGame(autoLootPopUpPrefab);
    if (!popup) return nullptr;
    // Zero or less leaves the duration out of the question, while 5 gives "Activate Auto-Loot for
    // 5 mins?".
    popup->Get<AutoLootPopUp>().text->SetText(minute <= 0 ? "Activate Auto-Loot?"
                                                          : fmt::format("Activate Auto-Loot for {} mins?", minute));
    return popup;
}

Ref<Node> GUIManager::ShowPiggyBankPopUp(int rewardCount) const {
    const Ref<Node> popup = OpenInGame(piggyBankPopUpPrefab);
    if (popup) popup->Get<PiggyBankPopUp>().rewardCount = rewardCount;
    return popup;
}

void GUIManager::UpdateChestLegendaryIndexTexts() const {
    // Without a shop view there are no texts to refresh, and the call does nothing.
    if (const auto* shop = footer->ViewOf<ShopTab>(MenuTab::Shop)) shop->UpdateChestLegendaryIndexTexts();
}
