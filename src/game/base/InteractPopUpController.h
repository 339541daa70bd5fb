#pragma once

#include <functional>

#include "engine/scene/Node.h"

class Button;
class ExpandController;
class Image;
class InteractZoneController;
class Label;

/// The panel above a zone of the base that makes its offer and takes the money. The player's `CharInteractor` makes it
/// and destroys it. It has a source file for each heading below.
class InteractPopUpController : public Behaviour {
public:
    /// In canvas units, without the row of the walls' figures.
    static constexpr float compactHeight = 217.5f;

    /// One of the two is set.
    Ref<ExpandController> activeExpandController;
    Ref<InteractZoneController> activeInteractZone;

    Ref<Label> title;
    Ref<Label> currentStats;
    Ref<Label> nextLevelStatDiff;
    Ref<Label> lvStat;
    Ref<Label> buttonTitle;
    Ref<Label> price;
    Ref<Label> description;
    Ref<Label> secondaryButtonText;
    Ref<Button> button;
    Ref<Node> buttonMax;
    Ref<Image> statIcon;
    Ref<Image> moneyIcon;
    Ref<Button> closeButton;
    /// Behind the walls' figures, and behind the price.
    Ref<Node> statRow;
    Ref<Node> priceWell;

    // Offers

    void SetUp(ExpandController& zone);
    void SetUp(InteractZoneController& zone);
    void ClosePopUp();

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void HandleCloseButton();
    void CompactView() const;
    void Describe(std::string_view verb, std::string_view heading, std::string_view text) const;
    /// The button does nothing unless the player can pay.
    void Offer(int cost, std::function<void()> handOver);
    void DescribeUpgrade() const;
    void DescribeLoot(const InteractZoneController& zone) const;
    void DescribeShop() const;

    // Purchases

    void Buy(InteractZoneController& zone);
    void UpgradeBase(InteractZoneController& zone);
};
