/*
 * Passes calls made on `GUIManager` on to the part of the interface that does the work, so that
 * callers need not know the header, footer or tabs. Header and footer are used without a check and
 * must exist by the time of a call. The battle tab and the inventory tab may be missing, and a
 * call meant for them is then dropped without notice.
 */
#include "game/combat/CharEquipment.h"
#include "game/menus/BattleTab.h"
#include "game/menus/FooterController.h"
#include "game/menus/HeaderController.h"
#include "game/menus/inventory/InventoryTab.h"
#include "game/ui/GUIManager.h"
#include "game/ui/hud/UltimateButtonInGameController.h"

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

void GUIManager::SetPlayerDisplaySkin(PlayerSkinType skin) const {
    if (InventoryTab* tab = InventoryTab::Find()) tab->playerDisplay->SetSkin(skin);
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

void GUIManager::ChargeUltimate() const {
    if (BattleTab_) BattleTab_->inGameUltimateButton->EnemyDead();
}
