#pragma once

#include "content/kit/Kit.h"

class OfferPopUp;

/// Of the button at the foot of the panel's body.
inline constexpr float offerButtonHeight = 66;

struct OfferPanelParts {
    kit::PanelParts panel;
    /// Behind the price.
    Image& priceWell;
    Image& moneyIcon;

    /// The panel's body.
    Node& node() const { return panel.node(); }
};

/// Makes the popup's node a panel that stands in the world, with a title, a description of that height at the top, and
/// the buttons.
OfferPanelParts AddOfferPanel(OfferPopUp& popup, float height, float descriptionHeight);

/// Once the popup is built: no text of it that shrinks to fit gets smaller than the least that reads on a phone.
void KeepLegible(Node& root);
