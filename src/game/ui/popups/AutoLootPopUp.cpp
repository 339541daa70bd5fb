/*
 * Turns on automatic looting in the battle tab once the video is completed.
 */
#include "game/ui/popups/AutoLootPopUp.h"

#include "game/menus/BattleTab.h"
#include "game/ui/GUIManager.h"

void AutoLootPopUp::OnFirstFrame() {
    OfferVideo("AutoLoot", [] { Gui().BattleTab_->ActivateAutoLoot(); });
    RunOfferPopUp::OnFirstFrame();
}
