#pragma once

#include "game/base/OfferPopUp.h"

class ExpandController;
class Image;
class InteractZoneController;

/// The offer of an expansion zone or an interact zone. It has a source file for each heading below.
class InteractPopUpController : public OfferPopUp {
public:
    /// In canvas units, without the row of the walls' figures.
    static constexpr float compactHeight = 217.5f;

    /// One of the two is set.
    Ref<ExpandController> activeExpandController;
    Ref<InteractZoneController> activeInteractZone;

    Ref<Label> currentStats;
    Ref<Label> nextLevelStatDiff;
    Ref<Label> lvStat;
    Ref<Label> secondaryButtonText;
    Ref<Image> statIcon;
    Ref<Image> moneyIcon;
    /// Behind the walls' figures, and behind the price.
    Ref<Node> statRow;
    Ref<Node> priceWell;

    // Offers

    void SetUp(ExpandController& zone);
    void SetUp(InteractZoneController& zone);
    void ClosePopUp() override;

private:
    void CompactView() const;
    void Describe(std::string_view verb, std::string_view heading, std::string_view text) const;
    void DescribeUpgrade() const;
    void DescribeLoot(const InteractZoneController& zone) const;
    void DescribeShop() const;

    // Purchases

    void Buy(InteractZoneController& zone);
    void UpgradeBase(InteractZoneController& zone);
};
