/*
 * Assembles two screens out of nodes and hands their controllers pointers to the parts they drive.
 * The lucky drop is a square machine whose prize tiles and bulbs are spread by the same ring
 * formula around a jackpot window, with its buttons below. The other screen is a pop-up that lists
 * what was won in rows. The rows and the pop-up itself are stored as templates, so they are built
 * when a controller asks for them and not along with the screen. Children are added from back to
 * front, so the order of the calls decides what covers what.
 */
#include "content/kit/Kit.h"
#include "content/rewards/RewardScreens.h"
#include "content/ui/RewardLight.h"
#include "engine/tween/LoopingTween.h"
#include "engine/ui/canvas/ClipRect.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/ui/lucky/LuckyDropController.h"
#include "game/ui/lucky/UpgradeRewardPopUp.h"

namespace {

constexpr float tilePitch = 100;
constexpr float machineSize = 580;

/// Clockwise from the top left corner, on the edge of a square about the origin.
Vec2 OnRing(int index, int count, float side) {
    // `count` should be a multiple of 4 and not below it: under 4 this is zero and the modulo
    // below divides by it, and with 10 the eighth point would take four turns and land on the
    // first.
    const int perSide = count / 4;
    Vec2 point{side * (static_cast<float>(index % perSide) / perSide - 0.5f), side / 2};
    // Each step is a quarter turn clockwise. With 40 points on a side of 548, index 13 is the
    // point 3 of the top edge, (-109.6, 274), and one turn takes it to (274, 109.6) on the right
    // edge.
    for (int turn = 0; turn < index / perSide; ++turn) point = {point.y, -point.x};
    return point;
}

void AddBulbs(Node& machine) {
    constexpr int count = 40;
    for (int i = 0; i < count; ++i) {
        // The four corners stay empty, which leaves 36 bulbs.
        if (i % (count / 4) == 0) continue;
        // Taking 32 off the side puts the centres 16 inside the machine's edge, about the middle
        // of the red border of 30 that `AddMachine` leaves around the well.
        const Place place = at::Center({17, 17}, OnRing(i, count, machineSize - 32));
        Image& bulb = kit::Box(machine, palette::legendary, {.at = place, .name = "Bulb", .radius = 9, .outline = 2});
        // Odd bulbs start 0.3 seconds late, the length of one fade, so neighbours on an edge light
        // up in turn. Those on either side of a corner, such as 9 and 11, are both odd and go
        // together.
        bulb.node().Add<LoopingTween>([delay = 0.3f * (i % 2)](Node& own) {
            return tween::Tint(own.Get<Image>(), Color::Hex(0xFFFBE0), 0.3f)
                .Delay(delay)
                .Loops(tween::endless, Loop::Yoyo);
        });
    }
}

LuckyDropRewardContainer& AddTile(Node& machine, int index) {
    // The ring's side is fixed at four pitches. 16 tiles then lie exactly `tilePitch` apart;
    // another count changes the spacing and not the ring, so the tiles could overlap. Their inner
    // edges are at 200 - 47 = 153 from the centre, which clears the jackpot window's 144.
    const Vec2 center = OnRing(index, LuckyDropController::tileCount, 4 * tilePitch);
    Node& root = AddRect(machine, "Prize", at::Center(Vec2(tilePitch - 6), center)).node();
    auto& tile = root.Add<LuckyDropRewardContainer>();
    tile.defaultSprite = kit::TileSprite(kit::TileColor::Blue);
    tile.frameSelectedSprite = kit::TileSprite(kit::TileColor::Legendary);
    tile.bg = kit::Icon(root, "tile-blue", {.name = "Tile"});
    // Reaches 4 past the tile on each side to show as a rim, and is added before the icon so that
    // the prize stays visible over the light.
    tile.selector =
        kit::Box(root, Color::Hex(0xFFF36B), {.at = at::Fill(Insets::All(-4)), .name = "Light", .radius = 18});
    tile.selector->edge = {5, colors::white};
    tile.selector->node().SetActive(false);
    tile.icon = kit::Icon(root, "", {.at = at::Center({68, 68}, {0, 2})});
    return tile;
}

void AddJackpot(LuckyDropController& drop, Node& machine) {
    Image& window =
        kit::Box(machine, Color::Hex(0x9A4DE8),
                 {.at = at::Center(Vec2(288)), .radius = 20, .bottomColor = Color::Hex(0x4A239A), .outline = 3});
    AddSunburst(window, palette::star.WithAlpha(0.7f), 290);
    // The hoard and the counter hang on one node so that they can be handled together, while the
    // window and its sunburst stay outside it.
    drop.coinContainer = AddRect(window.node(), "Coins").node();
    kit::Icon(*drop.coinContainer, "model:GoldHoard", {.at = at::Center({210, 210}, {0, 36})});
    Image& well = kit::Box(*drop.coinContainer, palette::well,
                           {.at = at::Bottom({220, 66}, {8, 22}), .radius = 20, .outline = 3});
    kit::Icon(well, "coinimg", {.at = at::Left({72, 72}, {-20, 0})});
    drop.coinCounter =
        kit::Label(well, "0", TextStyle::Headline, {.at = at::Fill({48, 0, 8, 0}), .color = palette::star});
}

void AddMachine(LuckyDropController& drop, Node& content) {
    Node& machine = AddRect(content, "Machine", at::Center(Vec2(machineSize), {0, 40})).node();
    kit::Box(machine, Color::Hex(0xFF5A5A), {.radius = 36, .bottomColor = Color::Hex(0xC4203A), .outline = 4});
    kit::Box(machine, palette::well, {.at = at::Fill(Insets::All(30)), .radius = 22, .outline = 3});
    AddBulbs(machine);
    AddJackpot(drop, machine);
    // The index is the place on the ring: 0 is the top left corner and the next index is the next
    // tile clockwise.
    for (int i = 0; i < LuckyDropController::tileCount; ++i) drop.rewardContainers[i] = AddTile(machine, i);
    kit::Ribbon(content, "Lucky Drop", {.at = at::Center({520, 104}, {0, 386}), .hue = kit::Hue::Yellow});
}

void AddButtons(LuckyDropController& drop, Node& content) {
    const auto spin =
        kit::Button(content, "Spin!", {.at = at::Center({350, 108}, {0, -336}), .name = "SpinButton", .textSize = 40});
    spin.button.Bind(drop, &LuckyDropController::ButtonOnClick);
    drop.button = spin.button;
    drop.buttonText = spin.label;
    drop.rewardedIcon = kit::Icon(spin, "video", {.at = at::Left({54, 54}, {26, 6})}).node();
    drop.completedSprite = kit::ButtonSprite(kit::Hue::Blue);

    const Place below = at::Center({230, 68}, {0, -438});
    drop.noThanks =
        kit::Button(content, "No Thanks", {.at = below, .name = "NoThanksButton", .hue = kit::Hue::Gray}).button;
    drop.noThanks->Bind(drop, &LuckyDropController::Close);
    // At the same height as the spin button, whose place it takes, so the two are not meant to be
    // seen together.
    drop.tapToSkip = kit::Label(content, "Tap to skip", TextStyle::Heading, {.at = at::MiddleStrip(50, -336)});
}

/// The row is a window that widens over a card of a fixed size.
void BuildRewardRow(Node& root) {
    constexpr Vec2 size{540, 128};
    UiRect::Of(root).SetPlace(at::Center(size));
    auto& row = root.Add<UpgradeRewardDisplay>();
    // Only this window changes its width. The card inside is centred and keeps its full size, so
    // the text does not wrap anew while the row opens; the clip hides what is still outside.
    row.rect = AddRect(root, "Window", at::Center(size));
    row.rect->node().Add<ClipRect>();
    // Taps pass through the row to the pop-up's backdrop, which closes it. The tile's background
    // gives way for the same reason.
    kit::Panel(*row.rect, {.at = at::Fill()}).frame.catchesTaps = false;

    Node& card = AddRect(row.rect->node(), "Card", at::Center(size)).node();
    const auto tile = kit::Tile(card, "", {.at = at::Left({94, 94}, {14, 5}), .color = kit::TileColor::Legendary});
    tile.background.catchesTaps = false;
    row.icon = tile.icon;
    row.title = kit::Label(card, "", TextStyle::Button,
                           {.at = at::Fill({122, 10, 14, 82}), .color = palette::star, .align = TextAlign::Left});
    row.desc = kit::Label(card, "", TextStyle::Body,
                          {.at = at::Fill({122, 48, 14, 18}), .align = TextAlign::Left, .wraps = true});
    // Hangs on the root and not on the window, where the clip would cut the flash off.
    row.openerVfx = UiParticles::AddTo(root.AddChild("Opener"), "CraftFlash", false);
}

}  // namespace

void BuildLuckyDrop(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    root.Add<UnscaledTweens>();
    auto& drop = root.Add<LuckyDropController>();
    drop.upgradeRewardsPopUpPrefab = Template("UpgradeRewards", BuildUpgradeRewards);
    drop.selectedRewardPrefab = Template("PrizeFlash", [](Node& flash) { UiParticles::AddTo(flash, "CraftFlash"); });
    drop.bg = kit::Backdrop(root).image;

    drop.group = kit::Group(root, "Content", at::Center({600, 1000}));
    drop.content = drop.group->rect();
    Node& content = drop.group->node();
    AddSunburst(content, palette::epic.WithAlpha(0.45f), 1300, {0, 40});
    // Added before the machine, so the coins fall behind it; the two win effects come after it and
    // play in front, centred on it at a height of 40.
    drop.coinShower = UiParticles::AddTo(content.AddChild("CoinShower", {0, 300, 0}), "CoinFountain", false);
    AddMachine(drop, content);
    drop.mediumWin = UiParticles::AddTo(content.AddChild("MediumWin", {0, 40, 0}), "StarBurst", false);
    drop.bigWin = UiParticles::AddTo(content.AddChild("BigWin", {0, 40, 0}), "Jackpot", false);
    AddButtons(drop, content);

    // Last on the root, so that while it is active it lies over the buttons too and a tap anywhere
    // skips.
    drop.tapToSkipListener = kit::TapCatcher(root, "SkipSpin");
    drop.tapToSkipListener->Bind(drop, &LuckyDropController::TapToSkip);
}

void BuildUpgradeRewards(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    root.Add<UnscaledTweens>();
    auto& popup = root.Add<UpgradeRewardPopUp>();
    popup.displayPrefab = Template("UpgradeReward", BuildRewardRow);
    const auto backdrop = kit::Backdrop(root, 0.98f);
    backdrop.button.Bind(popup, &UpgradeRewardPopUp::Close);
    popup.bg = backdrop.image;

    auto& heading = kit::Group(root, "Heading", at::Center({552, 104}, {0, 420}));
    // The offset undoes the heading's 420, which centres the rays on the screen. As a child it
    // grows with the heading, and its offset does too: at half scale the rays are centred 210
    // below the ribbon.
    AddSunburst(heading, palette::star.WithAlpha(0.3f), 1500, {0, -420});
    kit::Ribbon(heading, "You Won!");
    heading.node().Add<LoopingTween>(
        [](Node& own) { return tween::Scale(own, 1, 0.4f).From(0).Delay(0.35f).Eased(Ease::OutBack); });
    // Spans 355 down to -345, between the ribbon's lower edge at 368 and the button's upper edge
    // at -374.
    popup.container = kit::Column(root, {.at = at::MiddleStrip(700, 5), .name = "Rewards"}).node();
    popup.done =
        kit::Button(root, "Done", {.at = at::Center({260, 92}, {0, -420}), .name = "RewardsDoneButton"}).button;
    popup.done->Bind(popup, &UpgradeRewardPopUp::Close);
}
