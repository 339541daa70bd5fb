#include "game/shop/offers/AutoLootPopUp.h"

#include "game/combat/CharInteractor.h"
#include "game/combat/Player.h"
#include "game/menus/BattleTab.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

void AutoLootPopUp::OnFirstFrame() {
    OfferVideo("AutoLoot", [] { Gui().BattleTab_->ActivateAutoLoot(); });
    GameplayManager::PauseGame(true);
    ShopPopUp::OnFirstFrame();
}

void AutoLootPopUp::OnClosed() {
    // In an infinite wave, the popups of the base hold a pause of their own.
    const Ref<Player> player = Gameplay().player;
    const bool isPlayerFree = player && !player->interactor->IsAnyPopupActive();
    if (isPlayerFree || !GameplayManager::isInfiniteWaveActive()) GameplayManager::PauseGame(false);
}
