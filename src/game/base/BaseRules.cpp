/*
 * Ties the base's prices and purchases to the currency manager, the header and the pathfinding
 * grid of the running level.
 */
#include "game/base/BaseRules.h"

#include "game/base/SignFader.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/Level.h"
#include "game/ui/GUIManager.h"

int RoundedPrice(float price) {
    // A price of 101 becomes 110.
    return ToInt(TolmoExtensions::ToNearestMultiple(price, 10, TolmoExtensions::ROUNDING::UP));
}

bool CanPay(int price) {
    return RootManager::currencyManager->CanAfford(CurrencyType::ChapterResource, price);
}

void ShowSignAffordable(WorldText& sign, bool isAffordable) {
    // A sign with a fader only gets a new target alpha, which the fader applies. Other signs are
    // tweened directly.
    if (SignFader* fader = sign.node().Find<SignFader>()) {
        fader->readAlpha = isAffordable ? 1 : unaffordableAlpha;
    } else {
        ShowAffordable(&sign, isAffordable);
    }
}

void Pay(int price) {
    RootManager::currencyManager->ConsumeCurrency(CurrencyType::ChapterResource, price);
    Gui().UpdateHeader();
}

void RequestGridScan() {
    if (Gameplay().levelSettings) Gameplay().levelSettings->UpdatePathfindingGrid();
}
