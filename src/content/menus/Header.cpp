/*
 * Builds the header's node tree and stores its widgets in the fields of a HeaderController, which
 * works on them from there. AddHeader makes a strip inside the safe area, then lays in the ground,
 * the menu view and the view of a run. Both views share that strip, and the menu view is the one
 * left active. The helpers bind the buttons to the controller's methods, so the controller has to
 * exist before the first helper runs.
 */
#include "content/menus/Header.h"

#include "content/kit/Kit.h"
#include "content/ui/Widgets.h"
#include "engine/ui/canvas/CoversWorldTexts.h"
#include "game/menus/HeaderController.h"

namespace {

/// Both views begin this far down, clear of a status bar.
constexpr float top = 40;
/// The ground reaches this far beyond the safe area, under any notch.
constexpr float overhang = 300;
constexpr Color groundTop = Color::Hex(0x3A4FA8);
constexpr Color groundLip = Color::Hex(0x232E6B);
constexpr float counterHeight = 42;

// The overhang strip is 301 high and starts 300 above the header, so it ends 1 below the top edge
// and overlaps the ground, which leaves no seam. Both have the same color there, and the ground
// shades to navy further down. The controller gets the group rather than the single pieces, so the
// whole ground can be handled as one.
void AddBackground(HeaderController& header) {
    CanvasGroup& group = kit::Group(header.node(), "Background", at::Fill({-overhang, 0, -overhang, 0}));
    Node& node = group.node();
    AddRect(node, "Overhang", at::TopStrip(overhang + 1, -overhang)).node().Add<Image>(Sprite(), groundTop);
    AddRect(node, "Ground").node().Add<Image>(Sprite(), groundTop).bottomColor = palette::navy;
    kit::Box(node, groundLip, {.at = at::BottomStrip(9), .name = "Lip", .radius = 0});
    kit::Box(node, palette::ink, {.at = at::BottomStrip(3), .name = "Edge", .radius = 0});
    kit::Box(node, palette::ink.WithAlpha(0.3f), {.at = at::BottomStrip(5, -5), .name = "Shadow", .radius = 0});
    header.background = group;
}

void AddProfile(HeaderController& header, Node& view) {
    kit::Icon(view, "avatar", {.at = at::TopLeft({78, 78}, {kit::margin + 2, -top}), .name = "Avatar"});
    constexpr float left = 104;
    header.playerTitle =
        kit::Label(view, "", TextStyle::Button, {.at = at::TopLeft({380, 36}, {left, -top}), .align = TextAlign::Left});
    const auto bar = kit::Bar(
        view, {.at = at::TopLeft({240, 30}, {left + 26, -top - 41}), .color = palette::blue, .value = 0, .text = ""});
    header.expBar = bar.slider;
    header.exp = bar.label;
    // The badge spans x 102 to 146 while the bar begins at 130, so the two overlap by 16 and read
    // as one piece.
    const Place badge = at::TopLeft({44, 46}, {left - 2, -top - 35});
    header.level = kit::Tag(view, "", {.at = badge, .name = "Level", .hue = kit::Hue::Yellow}).label;
}

/// `slot` counts from the left.
void AddMenuCounter(HeaderController& header, int slot, CurrencyType type, void (HeaderController::*onTap)() const) {
    // Slots 0, 1 and 2 begin at 26, 219 and 412. With a width of 174 that leaves 19 between
    // neighbours and ends the last one at 586.
    const Place place = at::BottomLeft({174, counterHeight}, {26 + 193.0f * slot, 18});
    CurrencyContainer& counter = AddCurrencyCounter(*header.mainMenuView, type,
                                                    {.at = place, .name = EnumName(type) + "Counter", .hasPlus = true});
    counter.node().Add<Button>().Bind(header, onTap);
    header.currencies.emplace_back(counter);
}

void AddMenuView(HeaderController& header) {
    Node& view = AddRect(header.node(), "MainMenuView", at::TopStrip(HeaderController::menuHeight)).node();
    // AddMenuCounter finds its parent through this field, so it must be set before the counters
    // are added.
    header.mainMenuView = view;
    AddProfile(header, view);

    const Place corner = at::TopRight({66, 70}, {-kit::margin, -top - 3});
    header.settingsButton =
        kit::Button(view, "", {.at = corner, .name = "SettingsButton", .hue = kit::Hue::Gray, .icon = "gear"}).button;
    header.settingsButton->Bind(header, &HeaderController::SettingsButtonOnClick);

    // The order of these calls is also the order of the controller's list of currencies.
    AddMenuCounter(header, 0, CurrencyType::Energy, &HeaderController::EnergyDisplayOnClick);
    AddMenuCounter(header, 1, CurrencyType::Premium, &HeaderController::RedirectToShopDailyDeals);
    AddMenuCounter(header, 2, CurrencyType::Gold, &HeaderController::RedirectToShopGolds);
}

void AddInGameView(HeaderController& header) {
    Node& view = AddRect(header.node(), "InGameView").node();
    view.SetActive(false);
    header.inGameView = view;

    const Place corner = at::TopLeft({66, 70}, {kit::margin, -top});
    header.pauseButton =
        kit::Button(view, "", {.at = corner, .name = "PauseButton", .hue = kit::Hue::Blue, .icon = "pause"}).button;
    header.pauseButton->Bind(header, &HeaderController::PauseButtonOnClick);
    header.pauseButton->answersBack = true;
    // The base's popups in the infinite wave stand in the world behind it, and go back before the fight pauses.
    header.pauseButton->answersBackLast = true;
    // Numbers at the world's top edge are pulled onto the screen below what a run shows there.
    header.pauseButton->node().Add<CoversWorldTexts>();

    // Seven digits fit at their own size, each icon clear of what lies before it.
    constexpr float width = 146;
    // The counters begin at 104, 272 and 440, which leaves 22 between them and ends the last at
    // 586, level with the last counter of the menu.
    constexpr float step = 168;
    float x = 104;
    for (const CurrencyType type : {CurrencyType::ChapterResource, CurrencyType::Gold, CurrencyType::Premium}) {
        const Place place = at::TopLeft({width, counterHeight}, {x, -top - 10});
        CurrencyContainer& counter =
            AddCurrencyCounter(view, type, {.at = place, .name = "Run" + EnumName(type) + "Counter"});
        counter.node().Add<CoversWorldTexts>();
        header.inGameCurrencies.emplace_back(counter);
        x += step;
    }
}

}  // namespace

HeaderController& AddHeader(Node& canvas) {
    Node& area = AddSafeRect(canvas, "HeaderArea").node();
    auto& header = AddRect(area, "Header", at::TopStrip(HeaderController::menuHeight)).node().Add<HeaderController>();
    AddBackground(header);
    AddMenuView(header);
    AddInGameView(header);
    return header;
}
