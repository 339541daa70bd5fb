#include "game/shop/offers/RunOfferPopUp.h"

#include "game/combat/CharInteractor.h"
#include "game/combat/Player.h"
#include "game/run/GameplayManager.h"

void RunOfferPopUp::OnFirstFrame() {
    GameplayManager::PauseGame(true);
    ShopPopUp::OnFirstFrame();
}

void RunOfferPopUp::OnClosed() {
    // In an infinite wave, the popups of the base hold a pause of their own.
    const Ref<Player> player = Gameplay().player;
    const bool isPlayerFree = player && !player->interactor->IsAnyPopupActive();
    if (isPlayerFree || !GameplayManager::isInfiniteWaveActive()) GameplayManager::PauseGame(false);
}
