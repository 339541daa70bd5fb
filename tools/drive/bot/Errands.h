#pragma once

#include "engine/scene/Node.h"

class OfferPopUp;

// What the bot does in the base.

/// Where to go next: to what lies about for the taking, then to the square with the cheapest offer that the player can
/// pay for in full. Null when there is nothing to do.
const Node* ChooseErrand();

/// The button of the popup that is open over that square; null until the player stands on it, and for other errands.
const Node* BuyButtonOver(const Node& square);

/// The popup that is open over any square, or null.
const OfferPopUp* OpenOffer();
/// The player can pay, and gets something for it.
bool IsWorthBuying(const OfferPopUp& offer);

/// The next step toward the goal, through a gate if need be, as x and z of length 1; zero when he is there.
Vec2 DirectionToward(Vec2 goal);
