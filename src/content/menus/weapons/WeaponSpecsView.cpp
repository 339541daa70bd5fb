/*
 * Builds the node tree of the weapon specs popup and hands its live parts to a
 * WeaponSpecsController. BuildWeaponSpecs adds the controller first, because the popup and the
 * helpers take it; each helper then lays out one band of the panel, stores references in the
 * controller's fields and binds clicks to its methods. What depends on the chosen weapon is not
 * filled in here. The bands are placed by fixed offsets from the panel's edges, so a change to one
 * height means checking its neighbours.
 */
#include "content/menus/weapons/WeaponScreens.h"
#include "content/ui/Widgets.h"
#include "game/menus/weapons/WeaponSpecsController.h"

namespace {

constexpr Vec2 panelSize{560, 940};
constexpr float side = 18;
/// The panel's body.
constexpr float pageWidth = panelSize.x - 6;
constexpr float pagesTop = 476;
constexpr float pageHeight = 264;
// Four lines fill a page: 8 + 4 * 62 = 256 of its 264, which leaves the same 8 below as above. A
// fifth would run past the end.
constexpr float lineHeight = 62;

void AddSummary(WeaponSpecsController& screen, kit::Parent popup) {
    screen.weaponCard = AddWeaponCard(popup, at::TopLeft({180, 176}, {side, -22}));
    constexpr Vec2 line{320, 52};
    screen.weaponName = kit::Label(popup, "", TextStyle::Heading,
                                   {.at = at::TopRight(line, {-side, -20}), .name = "Name", .align = TextAlign::Left});
    // The strips are 52 high like the name's line: the first spans 82 to 134 and the second starts
    // at 142, so a further fact needs a `y` at least 52 past the last.
    const auto addFact = [&](std::string_view icon, float y) -> Label& {
        Image& strip = kit::Box(popup, palette::creamRow, {.at = at::TopRight(line, {-side, -y})});
        kit::Icon(strip, icon, {.at = at::Left({40, 40}, {10, 0})});
        return kit::Label(strip, "", TextStyle::Body,
                          {.at = at::Fill({60, 0, 10, 0}), .size = 28, .align = TextAlign::Left});
    };
    screen.level = addFact("upgrade-arrow", 82);
    screen.atk = addFact("swords", 142);
}

void AddPreview(WeaponSpecsController& screen, kit::Parent popup) {
    constexpr float frameWidth = 5;
    // The frame's width is added to the inset because the frame grows outwards by the same 5,
    // which brings its outer edge back to `side`.
    Node& window = AddRect(popup, "Window", at::TopStrip(236, 226, side + frameWidth)).node();
    screen.weaponPreview = AddRect(window, "Preview").node();
    Image& veil = kit::Box(window, palette::well.WithAlpha(0.22f), {.name = "Locked", .radius = 0});
    kit::Icon(veil, "lock", {.at = at::TopLeft({52, 52}, {8, -8})});
    screen.weaponPreviewLocked = veil.node();
    // Comes last, so that it lies over the edges of the preview and the veil.
    kit::Box(window, palette::ink, {.at = at::Fill(Insets::All(-frameWidth)), .name = "Frame"}).shape = {
        .radius = 14, .stroke = frameWidth + 1};
}

/// Leaves room at the sides for the arrows.
Image& AddPage(kit::Parent pages, Color color) {
    UiRect& page = AddRect(pages, "Page", at::Size(pageWidth, pageHeight));
    return kit::Box(page, color, {.at = at::Fill(Insets::Sides(side)), .radius = 14});
}

UiRect& AddLine(Image& page, std::size_t index) {
    return AddRect(page.node(), "Line", at::TopStrip(lineHeight, 8 + lineHeight * static_cast<float>(index), 18));
}

void AddStatsPage(WeaponSpecsController& screen, kit::Parent pages) {
    struct Stat {
        ContentCompareType type;
        std::string_view name, icon;
        Color color;
    };
    Image& page = AddPage(pages, palette::creamRow);
    for (const Stat& stat :
         {Stat{ContentCompareType::FireRate, "Fire Rate", "stat-cooldown", palette::blue},
          Stat{ContentCompareType::BulletDamage, "Bullet Damage", "stat-damage", palette::red},
          Stat{ContentCompareType::ProjectileCount, "Projectiles", "stat-projectiles", palette::yellow},
          Stat{ContentCompareType::AmmoCount, "Magazine", "option-ammo", palette::green}}) {
        // The number of bars so far is this line's index, so `statBars` has to be empty on entry
        // and grow by one in each pass.
        UiRect& line = AddLine(page, screen.statBars.size());
        kit::Icon(line, stat.icon, {.at = at::Left({42, 42})});
        kit::Label(line, stat.name, TextStyle::Body, {.at = at::Left({160, 40}, {52, 0}), .align = TextAlign::Left});
        const auto bar = kit::Bar(line, {.at = at::Left({196, 26}, {214, 0}), .color = stat.color});
        Label& value = kit::Label(line, "", TextStyle::Body,
                                  {.at = at::Right({60, 40}, {-6, 0}), .size = 26, .align = TextAlign::Right});
        screen.statBars.push_back({stat.type, bar.slider, value});
    }
}

void AddBonusPage(WeaponSpecsController& screen, kit::Parent pages) {
    Image& page = AddPage(pages, palette::well);
    // The size of `qualityIcons` sets the number of lines, and `qualityBonuses` is written at the
    // same index, so it must be at least as long.
    for (std::size_t i = 0; i < screen.qualityIcons.size(); ++i) {
        UiRect& line = AddLine(page, i);
        screen.qualityIcons[i] = kit::Icon(line, "", {.at = at::Left({48, 48}, {4, 0})});
        screen.qualityBonuses[i] =
            kit::Label(line, "", TextStyle::Small,
                       {.at = at::Fill({64, 1, 0, 1}), .size = 20, .align = TextAlign::Left, .wraps = true});
    }
}

// `direction` is -1 for left and 1 for right. It sets the side of the pager and, as the icon's x
// scale, mirrors the chevron, so that one picture serves both arrows.
Button& AddArrow(WeaponSpecsController& screen, kit::Parent strip, std::string name, float direction) {
    const Place place = at::Center({76, 48}, {direction * 90, 0});
    const auto arrow =
        kit::Button(strip, "", {.at = place, .name = std::move(name), .hue = kit::Hue::Blue, .icon = "chevron"});
    arrow.icon->node().SetLocalScale({direction, 1, 1});
    arrow.button.Bind(screen, &WeaponSpecsController::ArrowOnClick);
    return arrow.button;
}

void AddPages(WeaponSpecsController& screen, kit::Parent popup) {
    const auto pages = kit::ScrollList(
        popup,
        {.at = at::TopStrip(pageHeight, pagesTop), .name = "Pages", .isHorizontal = true, .spacing = 0, .padding = {}});
    screen.scrollRect = pages.view;
    // Only the finger decides whether a page turns: a short drag leaves the list where it was let go.
    screen.scrollRect->coasts = false;
    // The order of these calls is the order of the pages. The pager's starting state below relies
    // on it: the stats come first, so the left dot is lit and the left arrow is off.
    AddStatsPage(screen, pages);
    AddBonusPage(screen, pages);

    UiRect& strip = AddRect(popup, "Pager", at::TopStrip(44, pagesTop + pageHeight + 4));
    const auto addDot = [&](float x, Color color) -> Image& {
        return kit::Box(strip, color, {.at = at::Center({20, 20}, {x, 2}), .name = "Dot", .radius = 10, .outline = 2});
    };
    screen.leftDot = addDot(-15, screen.selectedViewDotColor);
    screen.rightDot = addDot(15, screen.OtherDotColor());
    screen.leftArrow = AddArrow(screen, strip, "LeftArrow", -1);
    screen.leftArrow->node().SetActive(false);
    screen.rightArrow = AddArrow(screen, strip, "RightArrow", 1);
}

void AddButtons(WeaponSpecsController& screen, kit::Parent popup) {
    const Place left = at::BottomLeft({210, 72}, {side, 3});
    screen.salvage = GrayOutWhileUnusable(
        kit::Button(popup, "Salvage", {.at = left, .name = "SalvageButton", .hue = kit::Hue::Red}));
    screen.salvage->Bind(screen, &WeaponSpecsController::SalvageButtonOnClick);

    const Place right = at::BottomRight({290, 72}, {-side, 3});
    screen.equip = GrayOutWhileUnusable(kit::Button(popup, "Equip", {.at = right, .name = "EquipButton"}));
    screen.equip->Bind(screen, &WeaponSpecsController::EquipButtonOnClick);
    // Takes the same place as the Equip button, so the two would overlap if both showed at once.
    screen.unlockRequirement = kit::Label(popup, "", TextStyle::Body, {.at = right, .name = "Requirement", .size = 26});
}

}  // namespace

void BuildWeaponSpecs(Node& root) {
    auto& screen = root.Add<WeaponSpecsController>();
    const auto popup = AddWeaponPopup(screen, "Weapon Specs", {.size = panelSize});
    AddSummary(screen, popup);
    AddPreview(screen, popup);
    AddPages(screen, popup);
    AddButtons(screen, popup);
}
