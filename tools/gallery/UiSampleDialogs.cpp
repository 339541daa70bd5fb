/*
 * Fills two sample screens with the kit's controls so that their looks can be judged together: a
 * popup of supplies, and a choice of upgrades with a run's displays around it. No control is given
 * a handler, and the labels, counts and values are made up here. Each helper adds its region below
 * the parent it gets, at offsets that fit beside the other regions, so moving one means checking
 * its neighbors.
 */
#include "content/kit/Kit.h"
#include "engine/render/ModelRenderer.h"
#include "gallery/UiSampler.h"

namespace {

using kit::Hue;
using kit::TileColor;

void AddDoll(kit::Parent parent) {
    const auto stage =
        kit::Tile(parent, "fx-glow", {.at = at::TopLeft({180, 216}, {12, -12}), .color = TileColor::Blue});
    UiRect& view = AddRect(stage.node(), "Doll");
    view.node().Add<ModelView>();
    Node& doll = view.node().AddChild("Soldier", {0, -88, 0});
    doll.SetLocalEuler({0, 200, 0});
    doll.SetLocalScale(56);
    AddModel(doll, "Soldier");
    kit::Tag(stage, "In front");
}

void AddSettings(kit::Parent parent) {
    // Three rows of 49, a field of 48 and three gaps of 7 make 216, the column's whole height, so
    // another row needs a taller column.
    auto& column = kit::Column(parent, {.at = at::TopRight({310, 216}, {-12, -12}), .spacing = 7, .stretches = true});
    const auto addRow = [&](std::string_view title) -> Image& {
        auto& row = kit::Box(column, palette::creamRow, {.at = at::Size(0, 49)});
        kit::Label(row, title, TextStyle::Body, {.at = at::Fill(Insets::Sides(12)), .align = TextAlign::Left});
        return row;
    };
    kit::Slider(addRow("Sound"), {.at = at::Right({90, 42}, {-8, 0}), .value = 1, .hasWholeNumbers = true});
    kit::Slider(addRow("Detail"), {.at = at::Right({190, 42}, {-8, 0}), .color = palette::blue, .value = 0.4f});
    kit::Label(addRow("Damage"), "45  <color=#1e9e2e>+18</color>", TextStyle::Body,
               {.at = at::Fill(Insets::Sides(12)), .align = TextAlign::Right});
    kit::TextField(column, "Your name", at::Size(0, 48));
}

void AddLoot(kit::Parent parent) {
    const std::array icons{"coinimg", "diamond", "model:HM47", "essence", "wood", "skull", "model:Zombie"};
    // The list starts below the doll and the settings, which end at 12 + 216 = 228, and stops
    // above the choices, which reach up to 96 + 76 = 172.
    auto& well = kit::Box(parent, palette::navy, {.at = at::Fill({12, 252, 12, 186}), .radius = 16, .outline = 3});
    const auto list = kit::ScrollList(well, {.at = at::Fill(Insets::All(3)), .cell = Vec2(110)});
    // At most four tiles of 110 fit across a popup 540 wide, so 40 tiles need ten rows or more,
    // 1100 high: enough to make the list scroll.
    for (int i = 0; i < 40; ++i) {
        const auto color = static_cast<TileColor>(i % enumCount<TileColor>);
        const auto tile =
            kit::Tile(list, icons[i % icons.size()], {.color = color, .count = fmt::format("x{}", i + 1)});
        // Index 6 picks the seventh icon, `model:Zombie`, so the gray is seen on a model and not
        // on a flat icon.
        if (i == 6) tile.node().Add<CanvasGroup>().SetGrayscale(1);
    }
}

void AddCard(kit::Parent row, std::string title, Hue hue, TileColor color, std::string_view icon,
             std::string_view text) {
    const auto card = kit::Panel(row, {.at = at::Size(182, 376), .title = std::move(title), .hue = hue});
    const auto tile = kit::Tile(card, icon, {.at = at::Top({136, 136}, {0, -18}), .color = color});
    // The hue doubles as the choice of which card is new, so a second blue card would be tagged
    // too.
    if (hue == Hue::Blue)
        kit::Tag(tile, "NEW", {.at = at::TopRight({76, 36}, {16, 12}), .hue = Hue::Yellow, .tilt = -10});
    // Starts below the tile, which ends at 18 + 136 = 154, and ends at 164 + 88 = 252, above the
    // well.
    kit::Label(card, text, TextStyle::Body, {.at = at::TopStrip(88, 164, 16), .wraps = true});
    auto& well = kit::Box(card, palette::navy, {.at = at::BottomStrip(42, 6, 10)});
    kit::Stars(well, {.at = at::MiddleStrip(28), .count = 5, .full = 3});
}

void AddRunDisplays(Node& root) {
    kit::Button(root, "", {.at = at::TopLeft({64, 68}, {kit::margin, -40}), .hue = Hue::Blue, .icon = "pause"});
    const auto wave = kit::Panel(root, {.at = at::Top({300, 84}, {0, -36}), .isDark = true});
    kit::Label(wave, "WAVE 7/10", TextStyle::Button, {.at = at::TopStrip(40)});
    // Matches wave 7 of 10 in the label; the two are set separately.
    kit::Bar(wave, {.at = at::BottomStrip(20, 6, 14), .value = 0.7f});
    kit::Icon(wave, "skull", {.at = at::BottomRight({36, 36}, {-8, 0})});

    const auto bubble = kit::Panel(root, {.at = at::BottomLeft({180, 76}, {50, 236}), .hasPointer = true});
    kit::Label(bubble, "Drag to walk", TextStyle::Body);
    auto& charge = kit::Ring(root, {.at = at::BottomRight({104, 104}, {-kit::margin, 190}), .thickness = 9});
    charge.SetFillAmount(0.7f);
    kit::Icon(charge, "swords", {.at = at::Center({56, 56})});
    kit::Button(
        root, "START WAVE",
        {.at = at::BottomRight({340, 96}, {-kit::margin, 50}), .hue = Hue::Yellow, .icon = "swords", .textSize = 38});
}

}  // namespace

void BuildSamplePopup(Node& root) {
    kit::Page(root);
    const auto popup = kit::Popup(root.AddChild("Popup"), "Supplies", {.size = {540, 860}});
    kit::Highlight(popup.panel.frame);
    AddDoll(popup);
    AddSettings(popup);
    AddLoot(popup);
    // With `shares` the buttons split the row's width, so their own is zero.
    auto& choices = kit::Row(popup, {.at = at::BottomStrip(76, 96, 12), .shares = true});
    kit::Button(choices, "Sell", {.at = at::Size(0, 76), .hue = Hue::Red});
    kit::Button(choices, "Free", {.at = at::Size(0, 76), .hue = Hue::Blue, .icon = "video"});
    kit::Button(choices, "Locked", {.at = at::Size(0, 76), .hue = Hue::Gray});
    kit::Button(popup, "Upgrade  <sprite name=\"wood\"> 450", {.at = at::BottomStrip(80, 8, 12)});
}

void BuildSampleChoice(Node& root) {
    kit::Page(root, {.top = Color::Hex(0x2B3070), .bottom = Color::Hex(0x232650)});
    kit::Joystick(root);
    kit::Ribbon(root, "LEVEL 8", {.at = at::Top({552, 104}, {0, -188})});
    kit::Label(root, "Choose an upgrade", TextStyle::Heading,
               {.at = at::TopStrip(50, 325), .color = palette::paleGold});
    // The cards end at 412 + 376 = 788, and the title of the skills below starts at 816.
    auto& cards = kit::Row(root, {.at = at::TopStrip(376, 412), .spacing = 12});
    AddCard(cards, "Fire Rate", Hue::Red, TileColor::Unique, "swords",
            "Weapons fire <color=#1e9e2e>15%</color> faster");
    AddCard(cards, "Frost Bullet", Hue::Blue, TileColor::Blue, "diamond", "Shots slow the enemies they hit");
    AddCard(cards, "Max Health", Hue::Green, TileColor::Green, "plus", "<color=#1e9e2e>+20%</color> maximum health");
    kit::SectionTitle(root, "Your skills", at::TopStrip(46, 816, kit::margin));
    AddRunDisplays(root);
}
