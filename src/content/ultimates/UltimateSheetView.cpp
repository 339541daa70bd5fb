/*
 * Builds the parts of an ultimate's sheet that the shop and the popup have in common. Each
 * function adds its part at the place given and stores what changes later in the sheet, except for
 * the level's label, which is returned.
 */
#include "content/ultimates/UltimateScreens.h"
#include "game/menus/ultimates/UltimateSheet.h"

namespace {

constexpr Vec2 statsSize{530, 72};
constexpr float statTextSize = 24;
constexpr float statLineHeight = 28;

Label& AddStatColumn(UltimateSheet& sheet, Node& stats, float x) {
    for (const float line : {0.0f, 1.0f}) {
        // Icons are appended: two for the left column, then two for the right. The stats should
        // therefore be added once per sheet, left column first.
        sheet.statIcons.emplace_back(
            kit::Icon(stats, "", {.at = at::TopLeft({28, 28}, {x, -8 - line * statLineHeight})}));
    }
    // One label holds both lines beside the two icons. It must not shrink, or its lines would no
    // longer meet icons that are 28 apart.
    return kit::Label(stats, "", TextStyle::Body,
                      {.at = at::TopLeft({230, 64}, {x + 34, -8}),
                       .size = statTextSize,
                       .align = TextAlign::Left,
                       .verticalAlign = TextVerticalAlign::Top,
                       .shrinks = false});
}

}  // namespace

Label& AddUltimateLevelBar(kit::Parent parent, const Place& place, Ref<Slider>& bar) {
    bar = kit::Bar(parent, {.at = place, .name = "LevelBar", .color = palette::blue, .value = 0}).slider;
    // The badge follows the bar's height, so the place needs a fixed one. A bar of 28 gives a side
    // of 44.4 and a text size of about 25.
    const float side = place.sizeDelta.y * 1.3f + 8;
    auto& badge = kit::Plate(*bar, kit::Hue::Yellow, {.at = at::Left({side + 4, side}, {-side, -1})});
    return kit::Label(badge, "", TextStyle::Caption,
                      {.at = at::Fill({3, -6, 3, -1}), .name = "Level", .size = side * 0.56f});
}

void AddUltimateRank(UltimateSheet& sheet, kit::Parent parent, const Place& place) {
    UiRect& line = AddRect(parent, "RankLine", place);
    sheet.gradeText = kit::Label(line, "", TextStyle::Caption, {.name = "Grade", .align = TextAlign::Left});
    // Stands 60 from the right end, just clear of the 56 units that the rank takes.
    sheet.rankIcon = kit::Icon(line, "star-full", {.at = at::Right({30, 30}, {-60, 1}).Pivoted()});
    sheet.rank = kit::Label(line, "", TextStyle::Body, {.at = at::Right({56, 32}), .name = "Rank"});
}

Node& AddUltimateStats(UltimateSheet& sheet, kit::Parent parent, Vec2 offsetFromTop) {
    Node& stats =
        kit::Box(parent, palette::creamRow, {.at = at::Top(statsSize, offsetFromTop), .name = "Stats"}).node();
    sheet.stats = stats;
    sheet.statsLeft = AddStatColumn(sheet, stats, 12);
    // The right column starts 18 past the middle, at 283.
    sheet.statsRight = AddStatColumn(sheet, stats, statsSize.x / 2 + 18);
    return stats;
}
