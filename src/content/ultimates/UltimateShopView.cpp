/*
 * Builds the node trees of the ultimates shop and of its help popup. The shop's root carries the
 * controller, and the helpers fill that controller's fields with the buttons, labels and nodes
 * they create, so texts, icons and states left blank here can be set later. Tiles are not built
 * with the page: the controller gets a template that runs the tile builder. Siblings added later
 * lie in front, which makes the order of the calls in the shop builder part of the layout.
 */
#include "content/ui/Widgets.h"
#include "content/ultimates/UltimateScreens.h"
#include "game/menus/FooterController.h"
#include "game/menus/HeaderController.h"
#include "game/menus/ultimates/UltimateAbilityDisplay.h"
#include "game/menus/ultimates/UltimateAbilityShopController.h"

namespace {

using kit::Hue;

// The grid starts where the panel ends, so a change to either value moves both.
constexpr float panelTop = HeaderController::menuHeight + 10;
constexpr float panelHeight = 336;
constexpr Vec2 tileSize{106, 124};
/// Below the last row, so that every tile can scroll far enough up for its window on a short screen.
constexpr float gridFoot = 250;

void AddTileLevel(UltimateAbilityDisplay& tile) {
    // The bar's slider becomes the parent of the two words, so they lie across the bar.
    tile.activeSkillXpBar =
        kit::Bar(*tile.group, {.at = at::BottomStrip(26, 7, 6), .name = "LevelBar", .color = palette::blue, .value = 0})
            .slider;
    auto& words = kit::Row(*tile.activeSkillXpBar, {.spacing = 5});
    // The width is 0 because each word is fitted to its text; this keeps "Level" and the number
    // side by side however many digits there are.
    const kit::LabelOptions word{.at = at::Size(0, 26), .shrinks = false, .fit = Label::Fit::Width};
    kit::Label(words, "Level", TextStyle::Small, word);
    tile.activeSkillLevel = kit::Label(words, "", TextStyle::Small, word);
}

void BuildTile(Node& root) {
    UiRect::Of(root).SetPlace(at::Center(tileSize));
    auto& tile = root.Add<UltimateAbilityDisplay>();
    tile.button = root.Add<Button>();
    // The face holds the background, picture, icon and level bar. The equipped tag and the chapter
    // lock hang on the root instead, so whatever is done to the face leaves them alone.
    tile.group = kit::Group(root, "Face");
    tile.background = kit::Box(*tile.group, {}, {.radius = 16, .outline = 3});
    // Fully transparent at first, with the same corner radius of 16 as the background.
    tile.selectionOutline = root.Add<Outline>(palette::star.WithAlpha(0), 0.0f, 16.0f);
    // Pale, so that the tile stays bright once its color is taken.
    kit::Box(*tile.group, Color::Hex(0xE4F8FF),
             {.at = at::Fill({6, 6, 6, 36}), .name = "Picture", .radius = 11, .bottomColor = Color::Hex(0x7CCBFF)});
    tile.activeSkillIcon = kit::Icon(*tile.group, "", {.at = at::Top({74, 74}, {0, -10}).Pivoted()});
    AddTileLevel(tile);

    tile.equipped = kit::Tag(root, "Equipped", {.at = at::Top({100, 30}, {0, 13}), .name = "Equipped"}).node();
    auto& lock = kit::Box(root, palette::pageTop.WithAlpha(0.34f), {.name = "ChapterLock", .radius = 16});
    kit::Icon(lock, "lock", {.at = at::TopRight({38, 38}, {6, 8})});
    auto& strip = kit::Box(lock, palette::navy, {.at = at::BottomStrip(38), .radius = 14, .outline = 3});
    kit::Label(strip, "", TextStyle::Caption, {.at = at::Fill(Insets::Sides(3)), .size = 21});
    // Only the lock's node is kept. It covers the whole tile, and its strip's caption starts
    // blank.
    tile.lockedByChapter = lock.node();
    lock.node().SetActive(false);
}

void AddTopPanel(UltimateAbilityShopController& shop, Node& area) {
    const auto panel = kit::Panel(area, {.at = at::TopStrip(panelHeight, panelTop, kit::margin), .title = "Ultimates"});
    // The close and help buttons hang on the frame, while the picture, texts and stats below go
    // into the panel itself.
    shop.topBg = panel.frame;
    shop.closeButton = kit::CloseButton(panel.frame);
    shop.helpButton =
        kit::Button(panel.frame, "?",
                    {.at = at::TopLeft({46, 48}, {10, -7}), .name = "HelpButton", .hue = Hue::Navy, .textSize = 28})
            .button;

    // A reference, so filling the sheet fills the controller's own copy.
    UltimateSheet& sheet = shop.activeAbility;
    const auto picture =
        kit::Tile(panel, "", {.at = at::TopLeft({112, 112}, {12, -10}), .color = kit::TileColor::Blue});
    sheet.icon = picture.icon;
    shop.leftTitle = kit::Label(picture, "Equipped", TextStyle::Small,
                                {.at = at::BottomStrip(26, -8), .size = 20, .color = palette::chosen});
    // Texts start at 136: the picture's left edge at 12, its width of 112 and a gap of 12. The
    // name ends 52 below the top, and the description follows at 54.
    sheet.name =
        kit::Label(panel, "", TextStyle::Heading,
                   {.at = at::TopLeft({410, 44}, {136, -8}), .name = "Name", .size = 34, .align = TextAlign::Left});
    sheet.description = kit::Label(panel, "", TextStyle::Body,
                                   {.at = at::TopLeft({410, 62}, {136, -54}),
                                    .size = 22,
                                    .align = TextAlign::Left,
                                    .verticalAlign = TextVerticalAlign::Top,
                                    .wraps = true});
    AddUltimateStats(sheet, panel, {0, -182});
    sheet.level = AddUltimateLevelBar(panel, at::TopLeft({98, 24}, {50, -141}), sheet.xpBar);
    AddUltimateRank(sheet, panel, at::TopLeft({212, 34}, {156, -136}));
    // It ends at 119 + 62 = 181, just above the stats, which start at 182.
    shop.upgradeButton =
        kit::Button(panel, "Upgrade", {.at = at::TopRight({164, 62}, {-12, -119}), .name = "OpenUpgradeButton"}).button;
}

void AddGrid(UltimateAbilityShopController& shop, Node& area) {
    const Insets bars{.top = panelTop + panelHeight, .bottom = FooterController::height};
    // The cell must match the size that the tile builder gives its root, hence the shared
    // constant.
    const auto list = kit::ScrollList(
        area, {.at = at::Fill(bars), .name = "Abilities", .padding{10, 20, 10, gridFoot}, .cell = tileSize});
    shop.scrollView = list.view;
    shop.abilityGrid = list.node();
    // This button sits on the node that holds the tiles, so a squash on press would take the whole
    // grid along.
    shop.touchListenerScroll = list.node().Add<Button>();
    shop.touchListenerScroll->squashes = false;
}

void AddWindow(UltimateAbilityShopController& shop, Node& root) {
    // Its top edge lies just below the chosen tile.
    const Place place = at::Center({138, 120}).Pivoted({0.5f, 0.65f});
    auto& window = kit::Box(root, palette::cream, {.at = place, .name = "InteractWindow", .radius = 16, .outline = 3});
    // A tap between the two buttons stops at the window instead of reaching the tiles or the tap
    // catcher behind it.
    window.catchesTaps = true;
    shop.interactWindow = window.node();
    shop.interactWindowInfoButton =
        kit::Button(window, "", {.at = at::Top({122, 54}, {0, -8}), .name = "InfoButton", .hue = Hue::Blue}).button;
    shop.interactWindowMainButton =
        GrayOutWhileUnusable(kit::Button(window, "", {.at = at::Bottom({122, 54}, {0, 5}), .name = "EquipButton"}));
    // Hidden until a tile is chosen.
    window.node().SetActive(false);
}

void AddHelpLine(kit::Parent list, std::string_view icon, std::string_view text) {
    // Only the height is given; the width comes from the stretching column. The text starts at 96,
    // past the icon, which ends at 14 + 68 = 82.
    auto& row = kit::Box(list, palette::creamRow, {.at = at::Size(0, 96)});
    kit::Icon(row, icon, {.at = at::Left({68, 68}, {14, 0})});
    kit::Label(row, text, TextStyle::Body, {.at = at::Fill({96, 4, 10, 4}), .align = TextAlign::Left, .wraps = true});
}

}  // namespace

// The tap catcher goes in before the grid and the window, so it gets the taps that nothing in
// front of it takes. The panel has a safe rect of its own beside the grid's, which lets it lie in
// front of the window while both still measure from the same top edge.
void BuildUltimateShop(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    auto& shop = root.Add<UltimateAbilityShopController>();
    shop.ultimateAbilitNoneIcon = Sprite("ultimate-none");
    shop.equipSprite = kit::ButtonSprite(Hue::Green);
    shop.unequipSprite = kit::ButtonSprite(Hue::Red);
    shop.ultimateAbilityDisplayPrefab = Template("UltimateTile", BuildTile);

    kit::Page(root);
    shop.touchListener = kit::TapCatcher(root, "Outside");
    Node& area = AddSafeRect(root, "Area").node();
    AddGrid(shop, area);
    AddWindow(shop, root);
    // In front of the window, which follows its tile out of sight.
    AddTopPanel(shop, AddSafeRect(root, "Top").node());
}

void BuildUltimateHelp(Node& root) {
    const auto popup = kit::Popup(root, "Ultimate Abilities", {.size = {540, 526}});
    // The close button and the backdrop both destroy the root, so the popup has to be built anew
    // each time it is wanted.
    for (Button* button : {popup.close.Get(), &popup.backdrop.button}) {
        button->onClick.Subscribe(root, [&root] { Destroy(root); });
    }
    auto& list = kit::Column(popup, {.padding = Insets::All(14), .stretches = true});
    AddHelpLine(list, "skull", "Defeat enemies to charge your equipped ultimate.");
    AddHelpLine(list, "finger", "When its button reads Ready, tap it to unleash the ability.");
    AddHelpLine(list, "coinimg", "Upgrade it with gold to hit harder or charge faster.");
    AddHelpLine(list, "diamond", "Diamonds unlock new ultimates and raise their rank and level cap.");
}
