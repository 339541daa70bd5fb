#pragma once

#include "engine/scene/Node.h"

class ExpandController;
class Image;
class Label;

/// The square on which an expansion zone is paid for. It is the zone's first child until the zone is bought.
class ExpandZoneInteractController : public Behaviour {
public:
    Ref<ExpandController> expandZone;
    /// What is left to pay.
    Ref<Label> text;
    /// A ring that empties as the zone is paid.
    Ref<Image> fillImage;
    Ref<Image> moneyIcon;
    Ref<Image> border;

    /// Shows one instalment: it flies from the player to the square, and the ring and the amount go down.
    void ShowPayment(int paid, int price) const;
    /// The amount and the ring at once, without a coin.
    void ShowRemaining(int paid, int price) const;
    /// Lights the square like the base's other squares, so that a player whose figure hides it can tell that he
    /// stands on it.
    void IsPlayerOnIt(bool playerOnIt) const;

private:
    void OnFirstFrame() override;
};
