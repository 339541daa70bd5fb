#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/menus/TabView.h"

class CurrencyContainer;
class WeaponContainer;

/// The menu's second tab: a row for every weapon of the shop. The footer makes it.
class WeaponsTab : public TabView {
public:
    /// The rows go into its content.
    Ref<ScrollView> scrollRect;
    Ref<CurrencyContainer> essenceCounter;
    Template weaponsTutorialPrefab, weaponContainerPrefab;

    /// In the catalogue's order, from the first visit on.
    std::vector<Ref<WeaponContainer>> weaponsOnTab;

    // Of the equipped weapon.
    static bool CanAffordWeaponUpgrade();
    static bool CanAffordWeaponRankUp();
    bool HasUpgradeArrow() const override { return CanAffordWeaponUpgrade() || CanAffordWeaponRankUp(); }

    /// The hint points at the first row, and the list stands still for as long as it is shown.
    void ShowWeaponLevelUpTutorialIfNecessary();
    void HideWeaponLevelUpTutorial();

private:
    void OnFirstFrame() override;
    void OnEnable() override;

    Ref<Node> activeWeaponsTabTutorial;
};
