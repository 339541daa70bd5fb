#pragma once

#include <functional>

#include "engine/scene/Node.h"

class Button;
class Label;

/// A panel above a square of the base that makes an offer and takes the money. The player's `CharInteractor` makes it
/// and destroys it. In the infinite-wave mode the game is paused for as long as it lasts, or as the look at the first
/// zone does.
class OfferPopUp : public Behaviour {
public:
    Ref<Label> title;
    Ref<Label> description;
    Ref<Label> buttonTitle;
    Ref<Label> price;
    Ref<Button> button;
    Ref<Node> buttonMax;
    Ref<Button> closeButton;

    virtual void ClosePopUp() = 0;

protected:
    /// The button does nothing unless the player can pay, and is greyed out meanwhile.
    void Offer(int cost, std::function<void()> handOver);
    /// In place of the button.
    void ShowMaximum() const;
    /// Whether what is left pays for the offer as it stands.
    bool CanPayOffer() const;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void HandleCloseButton();

    int offeredCost = 0;
};
