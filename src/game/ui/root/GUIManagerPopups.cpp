/*
 * Opens popups and banners from their templates, fills them in and hands back the node, so that
 * the caller can keep hold of it. Where a popup is parented decides how it is cleared:
 * `ClosePopups` empties the overlay canvas but picks single kinds from the main canvas, and
 * bubbles hang directly under this node, where `DismissBubbles` looks for them.
 */
#include "engine/ui/canvas/Canvas.h"
#include "game/menus/bosses/BossPopUp.h"
#include "game/menus/inventory/ItemSpecsController.h"
#include "game/menus/weapons/WeaponSpecsController.h"
#include "game/run/GameplayManager.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/WarningController.h"
#include "game/ui/lucky/LuckyDropController.h"
#include "game/ui/lucky/UpgradeRewardPopUp.h"
#include "game/ui/popups/ConfirmationPopupController.h"
#include "game/ui/widgets/BubbleNotification.h"

Ref<Node> GUIManager::Open(const Template& popup) const {
    // An unset template opens nothing and gives null.
    return popup ? &Instantiate(popup, {.parent = &overlayCanvas->node()}) : nullptr;
}

void GUIManager::DismissBubbles() const {
    for (Node* child : node().Children()) {
        // The leading `::` is needed because this class has a method of the same name, which would
        // hide the type.
        if (child->Find<::BubbleNotification>()) Destroy(child);
    }
}

void GUIManager::ClosePopups() {
    for (Node* child : overlayCanvas->node().Children()) {
        // The branch that holds the notification bar is spared, since `Notification` uses the same
        // bar again and again. Anything else on this canvas goes, including currency icons still
        // in flight there.
        if (!notification->IsWithin(*child)) Destroy(child);
    }
    if (Gameplay().upgradeUi->isActive) Gameplay().upgradeUi->CloseUpgradesUi();
    // The rest of the main canvas has to stay, so only these two kinds are removed from it.
    for (Node* child : mainCanvas->node().Children()) {
        if (child->Find<LuckyDropController>() || child->Find<UpgradeRewardPopUp>()) Destroy(child);
    }
    ClearFloatingTexts();
    // The revive offer hides it until it is answered.
    mainCanvas->SetEnabled(true);
}

Ref<Node> GUIManager::OpenInGame(const Template& popup) const {
    // Outside a run the result is null, which callers have to expect, as `ShowWarning` does.
    return Gameplay().IsInGame() ? Open(popup) : nullptr;
}

Ref<Node> GUIManager::ConfirmationPopUp(Confirmation question) const {
    const Ref<Node> popup = Open(confirmationPopupDialoguePrefab);
    popup->Get<ConfirmationPopupController>().SetConfirmationPopUp(std::move(question));
    return popup;
}

Ref<Node> GUIManager::OpenItemSpecs(ShopItemPtr item, Ref<Node> itemSlot) const {
    const Ref<Node> popup = Open(itemSpecsPrefab);
    auto& specs = popup->Get<ItemSpecsController>();
    specs.SetUp(std::move(item));
    specs.itemSlot = itemSlot;
    return popup;
}

Ref<Node> GUIManager::OpenWeaponSpecs(ShopItemPtr weaponItem, WeaponContainer& viewingContainer) const {
    auto& specs = Open(weaponSpecsPrefab)->Get<WeaponSpecsController>();
    specs.SetUp(std::move(weaponItem));
    specs.viewingWeaponContainer = viewingContainer;
    return specs.node();
}

Ref<Node> GUIManager::BossUI(std::string_view bossName, std::string_view bossTitle) const {
    const Ref<Node> popup = Open(bossUiPrefab);
    auto& intro = popup->Get<BossPopUp>();
    intro.bName = bossName;
    intro.bTitle = bossTitle;
    return popup;
}

Ref<Node> GUIManager::ShowWarning(std::string_view text) const {
    const Ref<Node> banner = OpenInGame(warningPrefab);
    if (banner) banner->Get<WarningController>().text->SetText(text);
    return banner;
}

Ref<Node> GUIManager::BubbleNotification(std::string_view text, Node& target, Sprite icon, bool isInfo) const {
    // Only one of the two labels is used: an info bubble shows `textInfo` alone, the other kind
    // shows `text` with the icon. Without a sprite the icon keeps the one from its template.
    auto& bubble = Instantiate<::BubbleNotification>(bubbleNotificationPrefab, {.parent = &node()});
    bubble.targetRect = target;
    (isInfo ? bubble.textInfo : bubble.text)->SetText(text);
    bubble.textInfo->node().SetActive(isInfo);
    bubble.text->node().SetActive(!isInfo);
    bubble.icon->node().SetActive(!isInfo);
    if (icon) bubble.icon->SetSprite(icon);
    return bubble.node();
}

/// On the main canvas, so the banners of the run stay in front of it.
Ref<Node> GUIManager::OpenLuckyDrop(Ref<Node> source) const {
    auto& drop = Instantiate<LuckyDropController>(luckyDropPrefab, {.parent = &mainCanvas->node()});
    // Set after the drop is made, so code that runs while it is being instantiated cannot rely on
    // it.
    drop.source = source;
    return drop.node();
}
