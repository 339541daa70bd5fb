#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/Template.h"
#include "game/menus/TabView.h"
#include "game/menus/footer/NavigationTabButton.h"

/// Saved by value.
enum class UnlockType { None, ReachChapter, ReachPlayerLevel };

/// The bar of tab buttons in the menu and between waves. It makes the tabs' views, slides between them and shows their
/// badges. A part of `GUIManager`'s tree.
class FooterController : public Behaviour {
public:
    static constexpr float height = 124;
    /// The selected tab stands this high over the bottom edge, above the bar.
    static constexpr float selectedTabHeight = 150;

    struct NavigationTab {
        Ref<NavigationTabButton> tab;
        /// Its root has a `TabView`.
        Template uiToShow;
        /// From the footer's first frame on.
        Ref<TabView> tabView;
        bool startSelected = false;
        UnlockType unlockType = UnlockType::None;
        /// The chapter or player level.
        int unlockAt = 0;
        std::string featureDesc;
        bool unlocked = false;

        bool IsLocked() const { return unlockType != UnlockType::None && !unlocked; }
    };

    /// In the order of `MenuTab`.
    std::array<NavigationTab, 5> navigationTabs;

    NavigationTab& Tab(MenuTab which) { return navigationTabs[static_cast<std::size_t>(which)]; }
    /// `ViewOf<BattleTab>(MenuTab::Battle)`; null until the views exist.
    template <std::derived_from<TabView> View>
    View* ViewOf(MenuTab which) {
        return dynamic_cast<View*>(Tab(which).tabView.Get());
    }
    std::optional<MenuTab> ActiveTab() const { return activeTab; }

    /// Ignored during a slide and while the footer is hidden. A locked tab only says what opens it.
    void SelectNavigationTab(MenuTab which, bool skipAnimation = false);
    void Show();
    /// Hiding also goes back to the battle tab.
    void Hide();
    /// At once, ending a slide. Nothing before the views exist.
    void ReturnToBattleTab();
    void UpdateFooterBadges();

    void RedirectToShop() { SelectNavigationTab(MenuTab::Shop); }
    void RedirectToShopDailyDeals();
    void RedirectToShopGolds();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void SetUpNavigationTab(MenuTab which);
    void SwitchTo(MenuTab which, bool skipAnimation);
    void SlideViews(Node& leaving, Node& entering, float travel);
    void SlideBar(float y) const;

    std::optional<MenuTab> activeTab;
    bool isSliding = false;
    bool isHidden = false;
};
