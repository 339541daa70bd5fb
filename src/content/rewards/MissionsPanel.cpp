/*
 * Lays out the missions screen: the purse and the overall mission at the top, and under them a
 * panel with a daily and a weekly page behind tabs. One function makes the parts of a mission row,
 * both for the overall mission, which is built at once, and for the template from which the lists
 * get their rows. The controller receives pointers to what it fills, shows or hides. The screen
 * opens on the daily page, with the weekly tab already in its idle look.
 */
#include "content/kit/Kit.h"
#include "content/rewards/RewardScreens.h"
#include "content/ui/Widgets.h"
#include "game/shop/missions/MissionsPanelController.h"

namespace {

using Panel = MissionsPanelController;

constexpr float rowHeight = 104;
constexpr float rewardWidth = 140;

/// The text and below it the bar or the button, with the reward at the right.
MissionContainerController& AddRowParts(Node& root, TextStyle style, float textSize) {
    auto& row = root.Add<MissionContainerController>();
    row.desc = kit::Label(root, "", style,
                          {.at = at::Fill({16, 6, rewardWidth + 20, 54}), .size = textSize, .align = TextAlign::Left});

    // Stretches with the row and stops short of the reward. In a row 500 wide the bar is 320 wide
    // and ends at 334, and the reward's well begins at 348.
    const Place below{
        .anchorMin{0, 0}, .anchorMax{1, 0}, .pivot{0, 0}, .position{14, 16}, .sizeDelta{-rewardWidth - 40, 30}};
    const auto bar = kit::Bar(root, {.at = below, .color = colors::white, .text = ""});
    bar.fill.SetSprite(Sprite("mission-fill"));
    row.progressBar = bar.slider;
    row.progressTmp = bar.label;
    // Centred on itself, so that the rewards it pays burst from its middle.
    const Place claim = at::BottomLeft({200, 54}, {14, 3}).Pivoted();
    // Shares the lower left corner with the bar, so one of them has to be hidden while the other
    // shows.
    row.claimButton = kit::Button(root, "Claim", {.at = claim, .name = "ClaimButton"}).button;

    Image& well =
        kit::Box(root, palette::navy, {.at = at::Right({rewardWidth, 72}, {-12, 0}), .radius = 14, .outline = 3});
    row.reward = kit::Label(well, "", TextStyle::Heading, {.at = at::Fill(Insets::Sides(6)), .size = 32});
    return row;
}

void BuildRow(Node& root) {
    // The width of 0 is left for the list to set; only the height is the row's own.
    UiRect::Of(root).SetPlace(at::Size(0, rowHeight));
    kit::Box(root, palette::creamRow, {.radius = 16});
    // The row's tint is only a wash over the cream.
    auto& wash = kit::Group(root, "Wash");
    // The alpha sits on the group and not in the tint's color, so `bg` can be given an opaque
    // color and still cover the cream by just a quarter.
    wash.SetAlpha(0.25f);
    Image& tint = kit::Box(wash, palette::creamRow, {.radius = 16});
    AddRowParts(root, TextStyle::Body, 25).bg = tint;
}

void AddOverall(Panel& panel, Node& area) {
    panel.overall = AddRect(area, "Overall", at::TopStrip(200, 0, kit::margin).Pivoted()).node();
    panel.currencyContainers = AddPurse(*panel.overall, at::TopStrip(46));
    const auto frame = kit::Panel(*panel.overall, {.at = at::BottomStrip(138), .isDark = true});
    kit::Icon(frame.frame, "menu-missions", {.at = at::Left({88, 88}, {14, 4})});
    Node& row = AddRect(frame.frame.node(), "OverallRow", at::Fill({94, 10, 6, 16})).node();
    panel.overallMissionContainer = AddRowParts(row, TextStyle::Heading, 36);
    // `AddRowParts` names its button the same in each row; this one gets a name of its own to be
    // told apart.
    panel.overallMissionContainer->claimButton->node().name = "ClaimOverallButton";
}

Panel::Tab AddTab(Node& tabs, Node& body, const std::string& name, float x) {
    // The pivot is 0.2 * 84 = 16.8 above the tab's foot, close to the panel's top edge, which the
    // tab overlaps by 16. A tab that is scaled therefore stays seated on that edge.
    const Place place = at::BottomLeft({220, 84}, {x, 0}).Pivoted({0.5f, 0.2f});
    const auto tab = kit::Button(tabs, name, {.at = place, .name = name + "Tab", .hue = kit::Hue::Yellow});
    Node& badge = kit::Badge(tab).node();
    AddBreathing(badge);

    Node& page = AddRect(body, name + "Page").node();
    kit::Label(page, "New missions in", TextStyle::Body,
               {.at = at::TopLeft({240, 44}, {18, -8}), .color = palette::faint, .align = TextAlign::Left});
    const auto clock = kit::Pill(page, "stopwatch", "", {.at = at::TopRight({200, 40}, {-12, -10})});
    const auto list = kit::ScrollList(page, {.at = at::Fill({0, 58, 0, 0}), .spacing = 8, .padding = {10, 0, 10, 10}});
    // Filled by position, so the order must follow the fields of `Panel::Tab`.
    return {tab.button, badge, page, list.node(), clock.amount};
}

void AddLists(Panel& panel, Node& area) {
    panel.content = AddRect(area, "Lists", at::Fill({kit::margin, 212, kit::margin, 0})).node();
    Node& tabs = AddRect(*panel.content, "Tabs", at::TopStrip(84)).node();
    // Comes after the tabs and starts 68 down in their strip of 84, so it covers their feet.
    const auto frame = kit::Panel(*panel.content, {.at = at::Fill({0, 68, 0, 0})});
    panel.weekly = AddTab(tabs, frame.node(), "Weekly", 232);
    panel.daily = AddTab(tabs, frame.node(), "Daily", 18);

    // Puts the weekly tab in the state of one not chosen, with the controller's own constants, so
    // that it looks the same before the first switch as after one.
    panel.weekly.page->SetActive(false);
    Node& idleTab = panel.weekly.button->node();
    idleTab.SetLocalScale(Panel::idleTabScale);
    idleTab.Get<Image>().SetColor(Panel::idleTabColor);
}

}  // namespace

void BuildMissionsPanel(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    auto& panel = root.Add<Panel>();
    panel.missionContainerPrefab = Template("Mission", BuildRow);
    const auto backdrop = kit::Backdrop(root, 0.99f);
    // Replaces the whole color, alpha included, so the opacity has to be given again.
    backdrop.image.SetColor(palette::pageTop.WithAlpha(0.99f));
    backdrop.image.bottomColor = palette::dusk;
    panel.bg = backdrop.image;
    panel.backgroundButton = backdrop.button;

    Node& area = AddRect(AddSafeRect(root, "Safe").node(), "Area", at::Fill({0, 52, 0, 60})).node();
    AddOverall(panel, area);
    AddLists(panel, area);
    // Added last, over the lists, and level with the tabs, which begin 212 down.
    panel.closeButton = kit::CloseButton(area, at::TopRight({58, 60}, {-24, -216}).Pivoted());
}
