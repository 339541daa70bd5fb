/*
 * Builds the menu's bottom bar: a ground that runs past the screen's edges, and on it a button for
 * each `MenuTab`. `RowOf` supplies a tab's icon, view and unlock rule, and `AddFooter` joins them
 * with the new button in the slot that the controller keeps for that tab. The views are passed on
 * as templates and not built here.
 */
#include "content/menus/Footer.h"

#include "content/kit/Kit.h"
#include "content/menus/BattleTabView.h"
#include "content/menus/InventoryScreens.h"
#include "content/menus/weapons/WeaponScreens.h"
#include "content/rewards/RewardScreens.h"
#include "content/shop/ShopScreens.h"
#include "content/ui/Widgets.h"
#include "game/menus/FooterController.h"

namespace {

/// The outer tabs keep room to grow into.
constexpr float tabWidth = 114;
/// A tab's plate is cut off by the screen's edge, and the bar's ground reaches under a system bar.
constexpr float plateHeight = 160;
constexpr float plateSink = 40;
constexpr float overhang = 300;
// Only 120 units of a plate show above the edge, and scaled up they must match the height that the
// controller states for a selected tab. The comparison is exact.
static_assert((plateHeight - plateSink) * NavigationTabButton::selectedScale == FooterController::selectedTabHeight);
constexpr Color groundBottom = Color::Hex(0x1F2960);

struct TabRow {
    std::string icon;
    Template::Builder buildView;
    UnlockType unlockType = UnlockType::None;
    int unlockAt = 0;
    std::string featureDesc;
};

// A row that stops after its builder keeps the defaults, and so has no unlock condition.
TabRow RowOf(MenuTab which) {
    switch (which) {
        case MenuTab::Shop: return {"chest-epic", BuildShopTab};
        case MenuTab::Weapons: return {"menu-weapons", BuildWeaponsTab};
        case MenuTab::Battle: return {"swords", BuildBattleTab};
        case MenuTab::Inventory:
            return {"menu-backpack", BuildInventoryTab, UnlockType::ReachChapter, 2,
                    "Wear the armor that you find, and merge spare pieces into better ones."};
        case MenuTab::Talents:
            return {"star-full", BuildTalentsTab, UnlockType::ReachPlayerLevel, 2,
                    "Learn talents that make you stronger in every battle."};
    }
    // Reached only by a tab without a case, which would get no icon and no view.
    return {};
}

void AddGround(Node& footer) {
    // Spans from 300 below the footer to 1 above its lower edge. That one unit of overlap prevents
    // a gap, and the shared colour hides where the ground's gradient ends.
    AddRect(footer, "Overhang", at::BottomStrip(overhang + 1, -overhang, -overhang))
        .node()
        .Add<Image>(Sprite(), groundBottom);
    Node& ground = AddRect(footer, "Ground", at::Fill(Insets::Sides(-overhang))).node();
    ground.Add<Image>(Sprite(), palette::navy).bottomColor = groundBottom;
    kit::Box(ground, palette::ink, {.at = at::TopStrip(3), .name = "Edge", .radius = 0});
}

NavigationTabButton& AddTabButton(Node& footer, MenuTab which, std::string_view icon) {
    // Tabs stand in the order of the enum, with Battle in the middle of the screen: a value two
    // before it gives x = -228.
    const float x = tabWidth * static_cast<float>(static_cast<int>(which) - static_cast<int>(MenuTab::Battle));
    Button& button = kit::TapCatcher(footer, EnumName(which) + "TabButton",
                                     at::Bottom({tabWidth, FooterController::height}, {x, 0}));
    auto& tab = button.node().Add<NavigationTabButton>();
    tab.button = button;
    tab.selected = Sprite("tab-selected");
    tab.notSelected = Sprite("tab-idle");
    tab.locked = Sprite("tab-locked");

    // The pivot lies 40 / 160 = 0.25 up the plate, right on the footer's lower edge. Scaling a
    // selected tab thus leaves that line in place and the visible part grows upwards.
    const Place plate = at::Bottom({tabWidth, plateHeight}, {0, -plateSink}).Pivoted({0.5f, plateSink / plateHeight});
    tab.bg = kit::Icon(button, "tab-idle", {.at = plate, .name = "Plate"});
    tab.icon = kit::Icon(button, icon, {.at = at::Bottom({58, 58}, {0, 44}).Pivoted({0.5f, 0.14f})});
    // Belongs to the plate and scales with it. Adding `plateSink` puts it 7 units above the
    // footer's lower edge. Its text is the enum's name, so renaming a value changes what players
    // read.
    tab.title = kit::Label(*tab.bg, EnumName(which), TextStyle::Small,
                           {.at = at::BottomStrip(30, plateSink + 7, 16), .name = "Title", .size = 20});

    tab.redBadge = kit::Badge(button, at::TopRight({28, 28}, {-15, -8}).Pivoted()).node();
    tab.upgradeArrow =
        kit::Icon(button, "upgrade-arrow", {.at = at::TopLeft({26, 28}, {14, -8}).Pivoted(), .name = "Arrow"}).node();
    for (const Ref<Node>& sign : {tab.redBadge, tab.upgradeArrow}) {
        AddBreathing(*sign);
        sign->SetActive(false);
    }
    return tab;
}

}  // namespace

FooterController& AddFooter(Node& canvas) {
    Node& area = AddSafeRect(canvas, "FooterArea").node();
    Node& root = AddRect(area, "Footer", at::BottomStrip(FooterController::height)).node();
    auto& footer = root.Add<FooterController>();
    // Goes in before the tabs, to lie behind them.
    AddGround(root);
    for (const MenuTab which : EnumValues<MenuTab>()) {
        const TabRow row = RowOf(which);
        footer.Tab(which) = {.tab = AddTabButton(root, which, row.icon),
                             .uiToShow = Template(EnumName(which) + "Tab", row.buildView),
                             .startSelected = which == MenuTab::Battle,
                             .unlockType = row.unlockType,
                             .unlockAt = row.unlockAt,
                             .featureDesc = row.featureDesc};
    }
    return footer;
}
