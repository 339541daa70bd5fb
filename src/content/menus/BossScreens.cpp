/*
 * Reads the bosses from a table and gives the interface their levels, a selection screen and an
 * introduction. A row splits in two: its `level` goes to the game's list, and the rest only
 * dresses the card. Cards are built in the order of the table, the same order as the levels.
 * Names, health and lock texts stay empty here, for the components on the cards and the
 * introduction to fill.
 */
#include "content/menus/BossScreens.h"

#include "content/kit/Kit.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/menus/bosses/BossContainer.h"
#include "game/menus/bosses/BossPopUp.h"
#include "game/menus/bosses/BossSelectionController.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr Insets betweenBars{0, 195, 0, 124};
constexpr float titleHeight = 72;
// Holds the portrait from 14 to 214 and its tag, which hangs 12 lower, to 226. That stays clear of
// the frame's lowest 14 units, which begin at 232.
constexpr float cardHeight = 246;
constexpr float portraitSide = 200;

/// A row of assets/tables/boss-levels.json.
struct BossRow {
    BossLevel level;
    std::string grade;
    std::string model;
    kit::TileColor color;
    std::string chest;
};

std::vector<BossRow> ReadBossRows() {
    const AssetFile table(AssetPath("tables/boss-levels.json"));
    std::vector<BossRow> rows;
    for (const AssetValue& row : table.Root().Items()) {
        // A new column must be named here as well as read below.
        row.AllowOnly({"name", "title", "unlockChapter", "cooldownHours", "hp", "grade", "model", "color", "chest"});
        // The level is the row's position, counted from 1, since the size is read before the row
        // is added. Moving a row therefore renumbers the bosses.
        rows.push_back({.level = {.bossLevel = static_cast<int>(rows.size()) + 1,
                                  .bossName = row.Get<std::string>("name"),
                                  .bossTitle = row.Get<std::string>("title"),
                                  .unlockChapter = row.Get<int>("unlockChapter"),
                                  .unlockTime = row.Get<int>("cooldownHours"),
                                  .hp = row.Get<int>("hp")},
                        .grade = row.Get<std::string>("grade"),
                        .model = row.Get<std::string>("model"),
                        .color = row.Get<kit::TileColor>("color"),
                        .chest = row.Get<std::string>("chest")});
    }
    return rows;
}

void AddRewards(Node& details, const BossRow& boss) {
    auto& strip = kit::Box(details, palette::creamRow, {.at = at::TopStrip(58, 80)});
    kit::Label(strip, "Rewards", TextStyle::Note, {.at = at::Left({86, 30}, {8, 0}), .size = 20});
    // Packed against the right end. Its pictures need 3 * 50 + 62 + 3 * 4 = 224 units, so with the
    // insets the strip must be at least 328 wide.
    auto& row = kit::Row(strip, {.at = at::Fill({98, 0, 6, 0}), .spacing = 4, .alignment = {1, 0.5f}});
    for (const char* icon : {"diamond", "essence", "random-equipment"}) {
        kit::Tile(row, icon, {.at = at::Size(50, 50), .color = kit::TileColor::Blue});
    }
    // Only the chest comes from the table. The three tiles before it are the same for all bosses.
    kit::Icon(row, "model:" + boss.chest, {.at = at::Size(62, 62)});
}

void AddLock(BossContainer& card) {
    auto& cover =
        kit::Box(card, palette::well.WithAlpha(0.86f), {.at = at::Fill({0, 0, 0, 4}), .name = "Locked", .radius = 20});
    // Keeps taps from the enter button, which lies beneath.
    cover.catchesTaps = true;
    card.locked = cover.node();
    kit::Icon(cover, "lock", {.at = at::Center({72, 72}, {0, 50})});
    card.lockedReq = kit::Label(cover, "", TextStyle::Heading, {.at = at::MiddleStrip(50, -14, 20)});
}

BossContainer& AddCard(kit::Parent list, const BossRow& boss) {
    const auto panel = kit::Panel(list, {.at = at::Size(0, cardHeight), .name = boss.model + "Card"});
    auto& card = panel.frame.node().Add<BossContainer>();

    const auto portrait = kit::Tile(panel.frame, "model:" + boss.model,
                                    {.at = at::TopLeft(Vec2(portraitSide), {14, -14}), .color = boss.color});
    // There is no count to leave room for, so the picture grows to 192 of the tile's 200 units.
    portrait.icon.rect().SetPlace(at::Fill(Insets::All(4)));
    kit::Tag(portrait, boss.grade, {.at = at::Bottom({124, 32}, {0, -12}), .hue = kit::Hue::Red});

    // Starts 12 units right of the portrait and is 246 - 12 - 20 = 214 high. From the top, the
    // name takes 0 to 42, the health bar 46 to 74, the rewards 80 to 138 and the button 144 to
    // 214.
    Node& details = AddRect(panel.frame.node(), "Details", at::Fill({portraitSide + 26, 12, 16, 20})).node();
    card.bossName = kit::Label(details, "", TextStyle::Heading, {.at = at::TopStrip(42), .align = TextAlign::Left});
    card.hpBar = kit::Track(details, palette::red, at::TopStrip(28, 46));
    // Taller than the bar but centred on it: both have their middle 60 units down.
    card.hpText = kit::Label(details, "", TextStyle::Small, {.at = at::TopStrip(36, 42), .size = 20});
    AddRewards(details, boss);

    const auto enter =
        kit::Button(details, "", {.at = at::BottomStrip(70), .name = "Enter" + boss.model, .textSize = 30});
    enter.button.Bind(card, &BossContainer::EnterButtonOnClick);
    card.enterBossButton = enter.button;
    card.buttonText = enter.label;
    // Comes last, so that the cover lies over all that the card holds.
    AddLock(card);
    return card;
}

void BuildBossSelection(Node& root, const std::vector<BossRow>& bosses) {
    UiRect::Of(root).SetPlace(at::Fill());
    auto& screen = root.Add<BossSelectionController>();
    kit::Page(root, {.top = Color::Hex(0x8A2F62), .bottom = Color::Hex(0x35246E)});
    Node& area = AddRect(root, "Area", at::Fill(betweenBars)).node();
    kit::Label(area, "Bosses", TextStyle::Headline, {.at = at::TopStrip(titleHeight, 4, 18), .align = TextAlign::Left});
    screen.closeButton = kit::CloseButton(area, at::TopRight({56, 58}, {-kit::margin, -12}));

    const auto list =
        kit::ScrollList(area, {.at = at::Fill({0, titleHeight, 0, 0}), .padding = {kit::margin, 6, kit::margin, 34}});
    for (const BossRow& boss : bosses) screen.containers.push_back(AddCard(list, boss));
}

constexpr int introOrder = Canvas::mainOrder - 1;

Image& AddStripe(Node& parent, Color color, float height, float y) {
    // The margin of -60 carries the ends past the screen's sides, where the banner's tilt would
    // otherwise bare them.
    return kit::Box(parent, color, {.at = at::MiddleStrip(height, y, -60), .radius = 0, .outline = 4});
}

/// All of it keeps to the lower part of the screen, which leaves the boss in the clear. It lies under the run's panels,
/// which are away while it plays: when they come back for its last moments, the words that open the fight stand in
/// front of it as it fades.
void BuildBossIntro(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    Canvas::Raise(root, introOrder);
    auto& intro = root.Add<BossPopUp>();
    // Holds all that is seen, so that one group fades the shade, the stripes and the words
    // together.
    Node& parts = AddRect(root, "Parts").node();
    intro.fade = parts.Add<CanvasGroup>();
    intro.bg = AddRect(parts, "Shade").node().Add<Image>(Sprite("intro-shade"), palette::ink);

    Node& banner = AddRect(parts, "Banner", at::BottomStrip(200, 130).Pivoted()).node();
    banner.SetLocalEuler({0, 0, 5});
    intro.stripe2 = AddStripe(banner, palette::star, 60, -62);
    // Added second to lie on top where the stripes meet: this one spans -35 to 83 and the other
    // -92 to -32.
    intro.stripe1 = AddStripe(banner, palette::red, 118, 24);
    intro.bossName = kit::Label(banner, "", TextStyle::Title, {.at = at::MiddleStrip(110, 26, 30), .size = 80});
    intro.bossTitle = kit::Label(banner, "", TextStyle::Body,
                                 {.at = at::MiddleStrip(50, -62, 30), .size = 32, .color = palette::ink});
}

}  // namespace

void SetUpBossLevels(GUIManager& ui) {
    const std::vector<BossRow> bosses = ReadBossRows();
    // Adds to the list without clearing it, so this is to run once for an interface.
    for (const BossRow& boss : bosses) ui.bossLevels.push_back(boss.level);
    // The template may run after this function has returned, so it keeps its own copy of the rows.
    ui.bossSelectionUiPrefab = Template("BossSelection", [bosses](Node& root) { BuildBossSelection(root, bosses); });
    ui.bossUiPrefab = Template("BossIntro", BuildBossIntro);
}
