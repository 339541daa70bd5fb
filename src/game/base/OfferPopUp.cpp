#include "game/base/OfferPopUp.h"

#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "game/base/BaseRules.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float popInShare = 0.5f;
constexpr float popInSeconds = 0.2f;

}  // namespace

void OfferPopUp::OnFirstFrame() {
    HandleCloseButton();
    const Vec3 scale = node().LocalScale();
    tween::Scale(node(), scale, popInSeconds).From(scale * popInShare).Unscaled();
}

void OfferPopUp::OnDestroy() {
    // A look away from the player holds the fight for its own time, and its end lets it go on.
    if (GameplayManager::isInfiniteWaveActive() && !Gameplay().isCameraOnPrompt) GameplayManager::PauseGame(false);
}

void OfferPopUp::HandleCloseButton() {
    closeButton->node().SetActive(GameplayManager::isInfiniteWaveActive());
    closeButton->onClick.Clear();
    closeButton->onClick.Subscribe(*this, &OfferPopUp::ClosePopUp);
}

void OfferPopUp::Offer(int cost, std::function<void()> handOver) {
    offeredCost = cost;
    price->SetText(std::to_string(cost));
    price->SetColor(CanPay(cost) ? colors::green : colors::red);
    button->onClick.Clear();
    button->SetInteractable(CanPay(cost));
    if (!CanPay(cost)) return;
    button->onClick.Subscribe(*this, [cost, handOver = std::move(handOver)] {
        if (!CanPay(cost)) return;
        Pay(cost);
        handOver();
        // The payment showed what the rest can buy at the old prices, which the purchase may have raised.
        Gameplay().UpdateZonesAffordableStatus();
    });
}

bool OfferPopUp::CanPayOffer() const {
    return CanPay(offeredCost);
}

void OfferPopUp::ShowMaximum() const {
    buttonMax->SetActive(true);
    button->onClick.Clear();
    button->node().SetActive(false);
}
