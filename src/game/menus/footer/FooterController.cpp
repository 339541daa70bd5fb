/*
 * Runs the footer's tabs: it builds their views, slides between them, hides the bar and sets the
 * badges. OnCreate loads the saved unlocks before the first frame sets the tabs up. Taps arrive at
 * SelectNavigationTab, which drops them while views slide or the bar is hidden, explains a lock,
 * or passes them to SwitchTo. Hide goes to SwitchTo by a path of its own, past those checks. The
 * field activeTab is empty until a start tab is chosen.
 */
#include "game/menus/FooterController.h"

#include "engine/render/Screen.h"
#include "engine/ui/UiTweens.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/progress/TalentManager.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/menus/BattleTab.h"
#include "game/menus/footer/FeatureProgress.h"
#include "game/shop/ShopTab.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float uiTransitionDuration = 0.25f;
constexpr float barSlideSeconds = 0.5f;
constexpr float hiddenY = -200;
constexpr float firstBadgesDelay = 0.5f;

void ExplainLock(const FooterController::NavigationTab& entry) {
    const char* goal = entry.unlockType == UnlockType::ReachChapter ? "Chapter" : "Player Level";
    Gui().BubbleNotification(fmt::format("<size=21>Unlock At</size>\n{} {}", goal, entry.unlockAt),
                             entry.tab->icon->node());
}

bool HasGiftLeft() {
    return std::ranges::any_of(std::array{DailyRvType::Chest, DailyRvType::Gold, DailyRvType::PremiumCurrency},
                               [](DailyRvType gift) { return RootManager::adManager->GetDailyRvLeftAmount(gift) > 0; });
}

bool HasNews(MenuTab which, const TabView& view) {
    switch (which) {
        case MenuTab::Shop: return HasGiftLeft();
        case MenuTab::Talents: return RootManager::talentManager->IsThereNewTalentToUnlock();
        default: return view.HasRedBadge();
    }
}

}  // namespace

void FooterController::OnCreate() {
    FeatureProgress::Load(navigationTabs);
}

void FooterController::OnFirstFrame() {
    for (const MenuTab which : EnumValues<MenuTab>()) SetUpNavigationTab(which);
    CallAfter(*this, [this] { UpdateFooterBadges(); }, firstBadgesDelay);
}

void FooterController::SetUpNavigationTab(MenuTab which) {
    NavigationTab& entry = Tab(which);
    entry.tab->button->onClick.Subscribe(*this, [this, which] { SelectNavigationTab(which); });
    entry.tabView = Instantiate<TabView>(entry.uiToShow, {.parent = Gui().tabViews.Get()});
    entry.tabView->node().SetActive(false);

    // The way back leads from any other tab to the battle tab, once nothing that answers it before is open.
    if (which == MenuTab::Battle) entry.tab->button->answersBackLast = true;
    if (entry.startSelected) return SwitchTo(which, true);
    entry.tab->SetNotSelected(true);
    if (entry.IsLocked()) entry.tab->SetLocked();
}

void FooterController::SelectNavigationTab(MenuTab which, bool skipAnimation) {
    if (isSliding || isHidden) return;
    if (Tab(which).tab->IsLocked()) return ExplainLock(Tab(which));
    if (which != activeTab) SwitchTo(which, skipAnimation);
    // Reached for the open tab as well: a tap on the battle tab's own button closes its
    // sub-screen, and so does leaving for another tab.
    Gui().BattleTab_->BackToDefaultView();
}

void FooterController::RedirectToShopDailyDeals() {
    RedirectToShop();
    if (activeTab == MenuTab::Shop) ViewOf<ShopTab>(MenuTab::Shop)->BringDailyDealsSectionToFocus();
}

void FooterController::RedirectToShopGolds() {
    RedirectToShop();
    if (activeTab == MenuTab::Shop) ViewOf<ShopTab>(MenuTab::Shop)->BringGoldSectionToFocus();
}

void FooterController::SwitchTo(MenuTab which, bool skipAnimation) {
    const std::optional<MenuTab> previous = std::exchange(activeTab, which);
    Tab(MenuTab::Battle).tab->button->answersBack = which != MenuTab::Battle;
    Node& entering = Tab(which).tabView->node();
    // An earlier slide may have left this view a screen's width to the side.
    UiRect::Of(entering).SetAnchoredPosition({});
    entering.SetActive(true);
    Tab(which).tab->SetSelected(skipAnimation);
    if (!previous) return;

    Node& leaving = Tab(*previous).tabView->node();
    Tab(*previous).tab->SetNotSelected(skipAnimation);
    if (skipAnimation) return leaving.SetActive(false);
    const float width = Gui().GetSize().x;
    // A later tab enters from the right: with a width of 1000 the old view goes from 0 to -1000
    // and the new one from 1000 to 0. The direction looks right as long as the enum's order is
    // that of the buttons.
    SlideViews(leaving, entering, which > *previous ? -width : width);
}

void FooterController::SlideViews(Node& leaving, Node& entering, float travel) {
    isSliding = true;
    tween::AnchoredMove(UiRect::Of(leaving), tween::Axis::X, travel, uiTransitionDuration).OnComplete([&leaving] {
        leaving.SetActive(false);
    });
    tween::AnchoredMove(UiRect::Of(entering), tween::Axis::X, 0, uiTransitionDuration).From(-travel).OnComplete([this] {
        isSliding = false;
    });
}

void FooterController::Show() {
    isHidden = false;
    SlideBar(0);
}

void FooterController::Hide() {
    isHidden = true;
    // The bar stands on the safe area's edge, and has to clear the strip below that too.
    const Screen& screen = Service<Screen>();
    // The inset is in screen pixels and y in reference units: 100 pixels on a screen 1000 wide,
    // with a reference width of 500, would add 50 for a y of -250.
    SlideBar(hiddenY - screen.safeInsetBottom * Screen::referenceWidth / screen.size.x);
    // Without the footer there would be no way back from another tab.
    ReturnToBattleTab();
}

void FooterController::ReturnToBattleTab() {
    if (!activeTab || activeTab == MenuTab::Battle) return;
    // A start button can be tapped while another view slides in.
    for (const NavigationTab& entry : navigationTabs) tween::Complete(entry.tabView->node());
    // The end of a running slide would otherwise hide the battle view shown here, if that was the
    // view being left. SwitchTo is called directly because isHidden already stops
    // SelectNavigationTab.
    SwitchTo(MenuTab::Battle, true);
}

void FooterController::SlideBar(float y) const {
    // Show can follow Hide within half a second, and two moves would pull the bar both ways.
    tween::Kill(node());
    tween::AnchoredMove(UiRect::Of(node()), tween::Axis::Y, y, barSlideSeconds);
}

void FooterController::UpdateFooterBadges() {
    // Without an active tab the views may not exist yet.
    if (!activeTab) return;
    for (const MenuTab which : EnumValues<MenuTab>()) {
        const NavigationTab& entry = Tab(which);
        const bool isOpen = !entry.tab->IsLocked();
        entry.tab->RedBadgeActive(isOpen && HasNews(which, *entry.tabView));
        entry.tab->UpgradeArrowActive(isOpen && entry.tabView->HasUpgradeArrow());
    }
    Gui().BattleTab_->UpdateUltimateNotificationBadge();
}
