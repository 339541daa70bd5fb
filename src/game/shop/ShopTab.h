#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "game/menus/TabView.h"
#include "game/shop/ShopSectionController.h"

/// The menu's first tab: chests, the day's sale, and gold. The footer makes it; it is filled at the first visit and
/// keeps that day's offers until the game is closed.
class ShopTab : public TabView {
public:
    /// The pattern that drifts behind the sections.
    Ref<Image> bg;
    Ref<ScrollView> scrollRect;
    Ref<ShopSectionController> supplyChestSection, dailyShopSection, diamondToGoldSection;

    void UpdateChestLegendaryIndexTexts() const;
    void BringDailyDealsSectionToFocus() const;
    void BringGoldSectionToFocus() const;

private:
    void OnFirstFrame() override;

    void SetUpSupplyChestSection() const;
    void SetUpDailyShopSection() const;
    void ScrollTo(float position) const;
};
