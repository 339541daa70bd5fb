/*
 * Keeps the run paused from the popup's first frame until its closing ends.
 */
#include "game/ui/popups/RunOfferPopUp.h"

#include "game/run/GameplayManager.h"

void RunOfferPopUp::OnFirstFrame() {
    GameplayManager::PauseGame(true);
    ShopPopUp::OnFirstFrame();
}

void RunOfferPopUp::OnClosed() {
    hasClosed = true;
    Gameplay().ResumeAfterPopup();
}
