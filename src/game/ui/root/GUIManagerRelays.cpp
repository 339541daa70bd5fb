#include "game/menus/BattleTab.h"
#include "game/menus/FooterController.h"
#include "game/menus/HeaderController.h"
#include "game/ui/GUIManager.h"

void GUIManager::UpdateHeader() const {
    header->UpdateHeader();
}

void GUIManager::XpGained(int count) const {
    header->XpGained(count);
}

Ref<Node> GUIManager::HeaderLevelLabel() const {
    return header->level->node();
}

void GUIManager::UpdateFooterBadges() const {
    footer->UpdateFooterBadges();
}

void GUIManager::UpdatePiggyBankStatus() const {
    if (BattleTab_) BattleTab_->UpdatePiggyBankStatus();
}

void GUIManager::AutoLootRvButtonEnabled(bool show) const {
    if (BattleTab_) BattleTab_->AutoLootRvButtonEnabled(show);
}

void GUIManager::HideUltimateButton() const {
    if (BattleTab_) BattleTab_->UpdateInGameUltimateButton(false, false);
}

// TODO: pass these on to the shop tab, the ultimate button and the inventory tab.

void GUIManager::UpdateChestLegendaryIndexTexts() const {}

void GUIManager::ChargeUltimate() const {}

void GUIManager::SetPlayerDisplaySkin(PlayerSkinType) const {}
