/*
 * Builds a weapons menu from kit widgets: a scrolling list of weapon rows between a header strip
 * and a footer of tabs. BuildSampleMenu makes the page with its heading and list, turns each entry
 * of the constant table into a row, then adds the header and footer to the root itself. The two
 * height constants tie these parts together, since they size the strips and also inset the list.
 * What is shown comes from literals, and no button is given a handler here.
 */
#include "content/kit/Kit.h"
#include "gallery/UiSampler.h"

namespace {

using kit::Hue;
using kit::TileColor;

constexpr float headerHeight = 195;
constexpr float footerHeight = 124;

// The color does more than tint the tile: its numeric value also sets the stars, the open bonus
// slots and the equipped mark, so reordering TileColor changes the rows. Strings are shown as
// written, including digit grouping and color markup.
struct Weapon {
    const char* name;
    const char* rank;
    TileColor color;
    Hue hue;
    const char* action;
    const char* price;
};

const std::array<Weapon, 6> weapons{{
    {"Scorpion", "<color=#6f7490>Common</color> Lv 8", TileColor::Common, Hue::Green, "Level up", "1,200"},
    {"HM47", "<color=#009aa5>Rare</color> Lv 14", TileColor::Rare, Hue::Green, "Level up", "3,450"},
    {"Awp", "<color=#b400b4>Epic</color> Lv 20", TileColor::Epic, Hue::Yellow, "Rank up", "150"},
    {"Bazooka", "<color=#d97400>Legendary</color> Lv 6", TileColor::Legendary, Hue::Gray, "Level up", "8,900"},
    {"Oblivion", "<color=#e81717>Unique</color> Lv 1", TileColor::Unique, Hue::Blue, "Buy", "990"},
    {"Sawtooth", "<color=#e81717>Unique</color> Lv 1", TileColor::Unique, Hue::Blue, "Buy", "1,490"},
}};

// Always fills four places, so rows keep the same width. A count above four opens them all; zero
// leaves four locks.
void AddBonuses(kit::Parent row, int unlocked) {
    auto& slots = kit::Row(row, {.at = at::BottomLeft({170, 38}, {184, 10}), .spacing = 5});
    for (int i = 0; i < 4; ++i) {
        if (i < unlocked) {
            // Adding 1 skips color value 0: with two unlocked, the tiles take values 1 and 2, and
            // two locks follow.
            kit::Tile(slots, "swords", {.at = at::Size(38, 38), .color = static_cast<TileColor>(i + 1)});
        } else {
            auto& slot = kit::Box(slots, Color::Hex(0xAB9C80), {.at = at::Size(38, 38), .radius = 9});
            kit::Icon(slot, "lock", {.at = at::Fill(Insets::All(7)), .color = colors::white.WithAlpha(0.45f)});
        }
    }
}

void AddWeapon(kit::Parent list, const Weapon& weapon) {
    const int quality = static_cast<int>(weapon.color);
    const auto row = kit::Panel(list, {.at = at::Size(0, 150), .name = weapon.name});
    const auto tile = kit::Tile(row, "model:HM47", {.at = at::Left({165, 120}, {7, 0}), .color = weapon.color});
    // The icon is 150 high in a tile of 120, so it reaches 15 past the top and bottom edges.
    tile.icon.rect().SetPlace(at::Center({150, 150}));
    // Stars fall as the color value rises: 2 gives three full stars, 4 gives one.
    if (quality > 1) kit::Stars(tile, {.full = 5 - quality});
    if (quality == 0) {
        kit::Tag(tile, "Equipped");
        kit::Highlight(row.frame);
    }

    kit::Label(row, weapon.name, TextStyle::Button,
               {.at = at::TopLeft({190, 40}, {184, -8}), .align = TextAlign::Left});
    kit::Label(
        row, weapon.rank, TextStyle::Note,
        {.at = at::TopLeft({190, 26}, {184, -47}), .size = 20, .color = palette::faint, .align = TextAlign::Left});
    AddBonuses(row, quality);

    auto& attack = kit::Box(row, palette::creamRow, {.at = at::TopRight({166, 36}, {-11, -8}), .radius = 10});
    kit::Label(attack, "<sprite name=\"swords\"> 124", TextStyle::Body, {.size = 25});
    kit::Button(row, fmt::format("<sprite name=\"coinimg\"> {}", weapon.price),
                {.at = at::BottomRight({166, 78}, {-11, 3}), .hue = weapon.hue, .caption = weapon.action});
}

void AddHeader(Node& root) {
    // Starting 3 above the top edge and being 3 taller keeps the lower edge at 195, while the
    // outline on the other sides falls off screen.
    auto& header = kit::Box(
        root, Color::Hex(0x384DA5),
        {.at = at::TopStrip(headerHeight + 3, -3, -3), .radius = 0, .bottomColor = Color::Hex(0x283574), .outline = 3});
    kit::Box(header, palette::ink.WithAlpha(0.3f), {.at = at::BottomStrip(5, -5), .radius = 0});
    kit::Tile(header, "model:Soldier", {.at = at::TopLeft({74, 74}, {19, -44}), .color = TileColor::Legendary});
    kit::Label(header, "Commander", TextStyle::Button,
               {.at = at::TopLeft({240, 36}, {106, -44}), .align = TextAlign::Left});
    // The fill and the text are separate values, so change both together: 620 of 1000 is 0.62.
    kit::Bar(header,
             {.at = at::TopLeft({224, 28}, {130, -85}), .color = palette::blue, .value = 0.62f, .text = "620/1000"});
    kit::Tag(header, "12", {.at = at::TopLeft({42, 42}, {104, -79}), .hue = Hue::Yellow});
    kit::Button(header, "", {.at = at::TopRight({64, 68}, {-18, -46}), .hue = Hue::Gray, .icon = "gear"});

    auto& pills = kit::Row(header, {.at = at::BottomStrip(42, 17, 29), .spacing = 16, .shares = true});
    kit::Pill(pills, "Icon_Energy_Green", "25/30", {.hasPlus = true});
    kit::Pill(pills, "diamond", "1,240", {.hasPlus = true});
    kit::Pill(pills, "coinimg", "48.6K", {.hasPlus = true});
}

void AddFooter(Node& root) {
    auto& footer = kit::Box(root, Color::Hex(0x2F3F86),
                            {.at = at::BottomStrip(footerHeight + 3, -3, -3),
                             .radius = 0,
                             .bottomColor = Color::Hex(0x1F2960),
                             .outline = 3});
    auto& tabs = kit::Row(footer, {.spacing = 0, .alignment = {0.5f, 1}});
    const auto addTab = [&](std::string_view icon) -> Image& {
        return kit::Icon(AddRect(tabs.node(), "Tab", at::Size(109, footerHeight)), icon, {.at = at::Center({66, 66})});
    };
    kit::Badge(addTab("coinimg"));
    // The wider active tab plus four of 109 makes 600 in total, as the row has no spacing.
    UiRect& slot = AddRect(tabs.node(), "Tab", at::Size(164, footerHeight));
    auto& active = kit::Plate(slot, Hue::Blue, {.at = at::TopStrip(180, -22)});
    kit::Icon(active, "model:HM47", {.at = at::Top({104, 104}, {0, -2})});
    kit::Label(active, "Weapons", TextStyle::Button, {.at = at::TopStrip(40, 96)});
    addTab("swords");
    addTab("skull");
    kit::Badge(addTab("star-full"));
}

}  // namespace

void BuildSampleMenu(Node& root) {
    const auto page = kit::Page(root);
    kit::Label(page, "Weapons", TextStyle::Heading,
               {.at = at::TopStrip(56, headerHeight + 5, 18), .align = TextAlign::Left});
    kit::Pill(page, "essence", "320", {.at = at::TopRight({130, 42}, {-kit::margin, -headerHeight - 12})});
    // The top inset of 255 clears the header and heading; the bottom one ends the list where the
    // footer begins.
    const auto list = kit::ScrollList(page, {.at = at::Fill({0, headerHeight + 60, 0, footerHeight}),
                                             .spacing = 8,
                                             .padding = {kit::margin, 8, kit::margin, 30}});
    for (const Weapon& weapon : weapons) AddWeapon(list, weapon);
    AddHeader(root);
    AddFooter(root);
}
