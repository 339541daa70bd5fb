/*
 * Builds the level-complete screen's node tree and hands LevelCompleteController references to the
 * parts it will drive. BuildLevelCompleteScreen adds the controller to the root first, and then
 * each helper creates one area and stores its parts in the controller's fields. Parts made through
 * Revealed are also collected in disableAndHideAtStart, in the order of building. Later siblings
 * are drawn over earlier ones, so the order of the calls also decides what covers what.
 */
#include "content/kit/Kit.h"
#include "content/menus/ItemTiles.h"
#include "content/ui/ResultScreens.h"
#include "content/ui/RewardLight.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/ui/results/LevelCompleteController.h"

namespace {

/// Keeps the part out of sight until the reveal brings it in.
template <class Part>
Part& Revealed(LevelCompleteController& screen, Part& part) {
    // This only records the node, and hiding it is left to the controller. Handing the same part
    // back lets a call wrap the creation within an assignment. The list holds exactly the nodes
    // passed in, so a child that needs a reveal of its own must be passed as well.
    screen.disableAndHideAtStart.emplace_back(part.node());
    return part;
}

void AddWinGlow(LevelCompleteController& screen) {
    screen.winGlow = Revealed(screen, kit::Group(screen, "Glow"));
    AddSunburst(*screen.winGlow, Color::Hex(0x3FA0FF), 1500, {0, 330});
    UiParticles::AddTo(AddRect(screen.winGlow->node(), "Confetti", at::Top({}, {0, 20})).node(), "ConfettiRain");
}

/// They hang on the panel's top edge.
void AddOrnaments(LevelCompleteController& screen, UiRect& panel) {
    // A place without size at the middle of the top edge makes that point the origin for both
    // groups, so offsets below count up from the edge. The trophy, 156 high and centred at 132,
    // reaches from 54 to 210.
    const Place edge = at::Top({});
    CanvasGroup& win = Revealed(screen, kit::Group(panel, "Win", edge));
    kit::Icon(win, "fx-glow", {.at = at::Center({340, 340}, {0, 130}), .color = palette::paleGold});
    Image& trophy = kit::Icon(win, "result-trophy", {.at = at::Center({156, 156}, {0, 132})});
    UiParticles::AddTo(AddRect(trophy.node(), "Sparkles").node(), "Sparkles");
    // The ribbon reaches from -36 to 64 about the edge, so it overlaps the trophy's lowest 10
    // units. It has to be made after the trophy to lie over it.
    const auto ribbon = kit::Ribbon(win, "", {.at = at::Center({552, 100}, {0, 14}), .hue = kit::Hue::Green});
    UiParticles::AddTo(AddRect(win.node(), "Burst").node(), "StarBurst");
    screen.winOrnaments = win;
    // The title is registered apart from its group so that it can appear later than the ribbon. It
    // belongs to the win ornaments, and the loss group has no title.
    screen.headerTitle = Revealed(screen, ribbon.label);

    screen.lossOrnaments = Revealed(screen, kit::Group(panel, "Loss", edge));
    kit::Icon(*screen.lossOrnaments, "swords", {.at = at::Center({200, 200}, {0, 56})});
    kit::Icon(*screen.lossOrnaments, "result-skull", {.at = at::Center({124, 124}, {0, 42})});
}

void AddStageBlock(LevelCompleteController& screen, UiRect& panel) {
    // The strip starts 136 below the panel's top and is 152 high, so it ends at 288 of the panel's
    // 350. With 90 left free on both sides it is 320 wide.
    const Place well = at::TopStrip(152, 136, 90);
    screen.stageBg = Revealed(screen, kit::Box(panel, palette::well, {.at = well, .name = "Stage", .radius = 22}));
    screen.stageBg2 =
        Revealed(screen, kit::Box(*screen.stageBg, palette::pageBottom, {.at = at::TopStrip(38, 6, 6), .radius = 16}));
    screen.stageText = Revealed(screen, kit::Label(*screen.stageBg2, "Wave Reached", TextStyle::Caption));
    screen.stageNumberText = Revealed(
        screen, kit::Label(*screen.stageBg, "0", TextStyle::Title, {.at = at::Fill({0, 36, 0, 10}), .size = 78}));
    // The chapter plate hangs from 270 to 322 below the panel's top and so covers the lowest 18
    // units of the stage block. It is a child of the panel, not of the block, and must be made
    // after it to lie in front.
    screen.chapterBg = Revealed(screen, kit::Plate(panel, kit::Hue::Blue, {.at = at::Top({220, 52}, {0, -270})}));
    screen.chapterNumberText =
        Revealed(screen, kit::Label(*screen.chapterBg, "", TextStyle::Button, {.at = at::Fill({8, 0, 8, 8})}));
}

void AddPanel(LevelCompleteController& screen) {
    // Heights on this screen are tuned together. The panel reaches from 285 down to -65, the loot
    // title from -83 to -133, the grid from -145 to -355 and the buttons from -386 to -490. Moving
    // or resizing one means checking its neighbours.
    UiRect& panel = AddRect(screen.node(), "Result", at::Center({500, 350}, {0, 110}));
    screen.centerContainer = panel;
    // Negative insets push the rim out past the panel, by 6 at the left, top and right and by 2 at
    // the bottom. It is made before the background so that it lies beneath it.
    const Place rim = at::Fill({-6, -6, -6, -2});
    screen.centerContainerOutline =
        Revealed(screen, kit::Box(panel, palette::pageTop, {.at = rim, .name = "Rim", .radius = 26}));
    screen.centerContainerBg = Revealed(screen, kit::Icon(panel, "panel-navy"));

    const auto addSideLine = [&](float side) -> Image& {
        // The formula mirrors one line into two: side 0 gives an offset of 20 from the left edge,
        // side 1 gives -20 from the right. The height comes from the anchors alone, 15% to 76% of
        // the background, as the size adds 0 to it.
        const Place place{
            .anchorMin{side, 0.15f}, .anchorMax{side, 0.76f}, .position{20 - 40 * side, 0}, .sizeDelta{8, 0}};
        return kit::Box(*screen.centerContainerBg, colors::white, {.at = place, .name = "SideLine", .radius = 4});
    };
    screen.sideLine1 = addSideLine(0);
    screen.sideLine2 = addSideLine(1);

    screen.containerTitle =
        Revealed(screen, kit::Label(panel, "", TextStyle::Headline, {.at = at::TopStrip(70, 52, 40)}));
    AddStageBlock(screen, panel);
    AddOrnaments(screen, panel);
}

void AddLoot(LevelCompleteController& screen) {
    constexpr float titleY = -108;
    screen.lootTitleText =
        Revealed(screen, kit::Label(screen, "Rewards", TextStyle::Heading,
                                    {.at = at::Center({190, 50}, {0, titleY}), .color = palette::paleGold}));
    // Each line is 166 wide and centred 173 from the middle, so it runs from 90 to 256, beside the
    // title's box, which ends at 95.
    const auto addLine = [&](float x) -> Image& {
        return Revealed(screen,
                        kit::Box(screen, palette::pageTop, {.at = at::Center({166, 5}, {x, titleY}), .radius = 2.5f}));
    };
    screen.lootTitleSideLine1 = addLine(-173);
    screen.lootTitleSideLine2 = addLine(173);

    // Two balanced rows at most, whose tiles pop in where they will stay.
    auto& grid = kit::Grid(screen, {.at = at::Center({560, 210}, {0, -250}),
                                    .name = "Loot",
                                    .columns = 5,
                                    .evenRows = true,
                                    .centresRows = true,
                                    .keepsHiddenPlaces = true});
    screen.lootGrid = grid.node();
    // Makes one currency tile, puts its count label into the reference passed in and returns the
    // tile's node as the container. The count starts empty. These tiles do not go through
    // Revealed.
    const auto addAmount = [&](std::string_view icon, kit::TileColor color, Ref<Label>& amount) -> Node& {
        const auto tile = kit::Tile(grid, icon, {.color = color, .count = ""});
        tile.icon.rect().SetPlace(at::Center({66, 66}, {0, 8}));
        amount = tile.count;
        return tile.node();
    };
    screen.lootMoneyContainer = addAmount("coinimg", kit::TileColor::Blue, screen.lootMoneyText);
    screen.lootPremiumCurrencyContainer = addAmount("diamond", kit::TileColor::Rare, screen.lootPremiumCurrencyText);
    screen.lootWeaponEssenceContainer = addAmount("essence", kit::TileColor::Violet, screen.lootWeaponEssenceText);
    Image& more = kit::Box(grid, palette::navy, {.name = "More", .radius = 15, .outline = 3});
    screen.lootPlusMoreContainer = more.node();
    screen.lootPlusMoreText = kit::Label(more, "", TextStyle::Button);
    screen.lootedItemPrefab = Template("LootedItem", BuildInventorySlot);
}

void AddButtons(LevelCompleteController& screen) {
    // Two buttons of 250 centred at -134 and 134 leave 18 between them.
    constexpr Vec2 size{250, 104};
    constexpr float y = -438;
    const auto video = kit::Button(screen, "Coins",
                                   {.at = at::Center(size, {-134, y}),
                                    .name = "CoinsVideoButton",
                                    .hue = kit::Hue::Yellow,
                                    .icon = "video",
                                    .textSize = 31});
    video.button.Bind(screen, &LevelCompleteController::RewardedButtonOnClick);
    screen.buttonRewarded = video.button;
    screen.rewardedCoinText = video.label;

    screen.buttonResume =
        kit::Button(screen, "Continue", {.at = at::Center(size, {134, y}), .name = "ContinueButton"}).button;
    screen.buttonResume->Bind(screen, &LevelCompleteController::ContinueButtonOnClick);
}

}  // namespace

// The controller must exist before the helpers run, for they write into it and bind the buttons to
// it. The backdrop comes first so that everything else lies over it.
void BuildLevelCompleteScreen(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    auto& screen = root.Add<LevelCompleteController>();
    screen.overlayBg = kit::Backdrop(root).image;
    screen.overlayBg->SetColor(palette::dusk);
    screen.overlayBg->bottomColor = palette::well;
    AddWinGlow(screen);
    AddPanel(screen);
    AddLoot(screen);
    AddButtons(screen);
}
