/*
 * Shows on the pay square what a zone still costs. ExpandController passes in the sum and the
 * price: ShowRemaining sets the amount and the ring directly, while ShowPayment also animates the
 * ring and a coin.
 */
#include "game/base/ExpandZoneInteractController.h"

#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/base/BaseRules.h"
#include "game/base/ExpandController.h"
#include "game/combat/CharActor.h"
#include "game/combat/Player.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float flightSeconds = 0.35f;
constexpr float flightHeight = 1.5f;
constexpr float coinLife = 0.355f;
constexpr float bumpScale = 1.1f;
constexpr float bumpSeconds = 0.15f;
constexpr float ringSeconds = 0.1f;

/// The ring shows what is left to pay.
float RingShare(int paid, int price) {
    // With 75 paid of 300 the ring is three quarters full.
    return 1 - static_cast<float>(paid) / static_cast<float>(price);
}

}  // namespace

void ExpandZoneInteractController::OnFirstFrame() {
    // Puts the square on the list of nodes to be disabled when a wave starts.
    Gameplay().disableWhenWaveStarts.emplace_back(node());
}

void ExpandZoneInteractController::ShowRemaining(int paid, int price) const {
    text->SetText(std::to_string(price - paid));
    fillImage->SetFillAmount(RingShare(paid, price));
}

void ExpandZoneInteractController::ShowPayment(int paid, int price) const {
    text->SetText(std::to_string(price - paid));
    // Delayed by the coin's flight, so the icon bumps as the coin lands.
    tween::Scale(moneyIcon->node(), 1, bumpSeconds).From(bumpScale).Delay(flightSeconds);
    tween::Fill(fillImage, RingShare(paid, price), ringSeconds);

    Node& coin = Gameplay().Spawn("MoneyModel", Gameplay().player->actor->centerPosition->Position());
    tween::Jump(coin, moneyIcon->node().Position(), flightHeight, 1, flightSeconds);
    tween::LookAt(coin, expandZone->node().Position(), flightSeconds);
    // Slightly longer than the flight, so the coin is gone just after it arrives.
    Destroy(coin, coinLife);
}

void ExpandZoneInteractController::IsPlayerOnIt(bool playerOnIt) const {
    ShowPlayerOn(border, playerOnIt);
}
