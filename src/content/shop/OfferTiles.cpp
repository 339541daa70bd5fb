/*
 * Builds a shop offer as a tappable card, and rows of such cards with the controllers that run
 * them. AddOfferTile puts a ShopItemContainer on the button's node, and each helper then adds a
 * layer of children and stores the parts in the tile's fields. Later layers lie over earlier ones,
 * so the order of the helpers is the drawing order. AddOfferSection ties three tiles to one
 * ShopSectionController.
 */
#include "content/shop/OfferTiles.h"

#include "content/menus/ItemTiles.h"
#include "content/ui/Widgets.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/menus/inventory/ItemContainer.h"
#include "game/shop/ShopSectionController.h"

namespace {

constexpr float cardRadius = 18;
// These heights add up from both ends of a tile: title and stage take 184 from the top, plate and
// gap 68 from the bottom. A tile of 286 so keeps 34 for its subtitles, and a chest of 356 keeps
// 104.
constexpr float titleHeight = 44;
constexpr float stageHeight = 140;
constexpr float sideMargin = 11;
constexpr float plateHeight = 60;
constexpr float plateGap = 8;
/// Between the picture and the plate.
constexpr Insets detailsInsets{8, titleHeight + stageHeight, 8, plateHeight + plateGap};

Place PlatePlace() {
    return at::BottomStrip(plateHeight, plateGap, sideMargin);
}

// The part of a plate that holds its text. It is 46 high on a plate of 60 and its middle lies 5
// above the plate's, which is why icons centred on a plate are moved up by 5 too.
Place PlateFace() {
    return at::Fill({8, 2, 8, 12});
}

void AddCard(ShopItemContainer& tile) {
    Node& root = tile.node();
    kit::Box(root, palette::ink.WithAlpha(0.3f),
             {.at = at::Fill({0, 4, 0, -4}), .name = "Shadow", .radius = cardRadius});
    tile.bgOutline = kit::Box(root, {}, {.name = "Frame", .radius = cardRadius, .outline = 3});
    // Inset by 7 with a radius smaller by 7, 11 against 18, so that its corners run parallel to
    // the frame's.
    tile.bg = kit::Box(root, {}, {.at = at::Fill(Insets::All(7)), .name = "Ground", .radius = cardRadius - 7});
    tile.dotsBg = kit::Icon(root, "offer-dots", {.at = at::Fill(Insets::All(7)), .name = "Dots"});
    tile.dotsBg->keepsAspect = false;
    tile.title = kit::Label(root, "", TextStyle::Caption,
                            {.at = at::TopStrip(titleHeight - 8, 7, sideMargin), .name = "Title", .size = 27});
}

void AddStage(ShopItemContainer& tile, const OfferTileOptions& options) {
    UiRect& stage = AddRect(tile.node(), "Stage", at::TopStrip(stageHeight, titleHeight, sideMargin));
    // A tile without a picture gets no ground either, yet its icon is still made, so tile.icon is
    // set on every tile.
    if (!options.picture.empty()) kit::Icon(stage, kit::TileSprite(options.ground).Name(), {.name = "Ground"});
    tile.glow = kit::Icon(stage, "fx-glow", {.at = at::Center(Vec2(options.isChest ? 170 : 230)), .name = "Glow"});
    tile.icon = kit::Icon(stage, options.picture, {.at = at::Center({146, 128}, {0, 2})});
    tile.itemContainer = AddItemContainer(stage, at::Center(Vec2(stageHeight - 6)));
    tile.itemContainer->quantity->SetFontSize(28);
    tile.particles = UiParticles::AddTo(AddRect(stage.node(), "Sparkles", at::Center({})).node(), "Sparkles");
    // An ordinary tile leaves here with containsButton untouched, so code that uses the field has
    // to allow for that.
    if (!options.isChest) return;
    const Place corner = at::TopLeft({38, 42}, {-5, 5});
    tile.containsButton =
        kit::Button(stage, "?",
                    {.at = corner, .name = options.name + "Contents", .hue = kit::Hue::Blue, .textSize = 24})
            .button;
}

void AddDetails(ShopItemContainer& tile) {
    const Place place = at::Fill(detailsInsets);
    tile.subTitle = kit::Label(tile, "", TextStyle::Small, {.at = place, .name = "SubTitle", .wraps = true});
    tile.bottomSubTitle =
        kit::Label(tile, "", TextStyle::Small,
                   {.at = place, .name = "BottomSubTitle", .verticalAlign = TextVerticalAlign::Bottom});
    const auto sale = kit::Tag(
        tile, "",
        {.at = at::Bottom({112, 34}, {0, plateHeight + plateGap}), .name = "Sale", .hue = kit::Hue::Red, .tilt = 4});
    tile.sale = sale.node();
    tile.saleText = sale.label;
}

void AddPrice(ShopItemContainer& tile) {
    tile.costPlate = kit::Plate(tile, kit::Hue::Blue, {.at = PlatePlace(), .name = "Price"});
    tile.costText = kit::Label(*tile.costPlate, "", TextStyle::Button, {.at = PlateFace()});

    // It has the same place as the price plate and is added after it, so it covers the price while
    // it is shown.
    Image& soldOut = kit::Plate(tile, kit::Hue::Gray, {.at = PlatePlace(), .name = "CheckMark"});
    kit::Icon(soldOut, "check", {.at = at::Center({48, 48}, {0, 5}), .color = palette::chosen});
    tile.checkMark = soldOut.node();
}

void BuildSliderLine(Node& root) {
    UiRect::Of(root).SetPlace(at::Size(2, 14));
    root.Add<Image>(Sprite(), palette::ink).catchesTaps = false;
}

// Gathers the free offer's plate and its attempts under one node, so that both are shown or hidden
// together. The green plate takes the same place as the price.
void AddAttempts(ShopItemContainer& tile) {
    UiRect& visuals = AddRect(tile.node(), "Rewarded");
    tile.rewardedVisuals = visuals.node();

    Image& plate = kit::Plate(visuals, kit::Hue::Green, {.at = PlatePlace()});
    tile.rewardedIcon = kit::Icon(plate, "", {.at = at::Center({40, 38}, {-35, 5})});
    kit::Label(plate, "Free", TextStyle::Button, {.at = at::Center({70, 44}, {23, 5})});
    tile.rewardedSprite = Sprite("video");
    tile.giftSprite = Sprite("gift");

    UiRect& line = AddRect(visuals.node(), "Attempts", at::Bottom({150, 30}, {0, plateHeight + plateGap + 2}));
    tile.attempts = kit::Label(line, "", TextStyle::Small, {.at = at::Left({48, 30})});
    const auto bar =
        kit::Bar(line, {.at = at::Right({ShopItemContainer::attemptsBarWidth, 19}), .color = palette::green});
    tile.rewardedAttemptsSlider = bar.slider;
    tile.sliderLinesHorizontalGroup = kit::Row(bar, {.name = "Lines"});
    // The lines are to be made from this template into the row over the bar, as their number is
    // not known here.
    tile.sliderLine = Template("Line", BuildSliderLine);
}

void AddNotices(ShopItemContainer& tile) {
    Image& cover = kit::Box(tile, palette::ink.WithAlpha(0.88f), {.name = "RefreshCover", .radius = cardRadius});
    tile.refreshCover = cover.node();
    tile.refreshing = kit::Label(cover, "", TextStyle::Caption);

    // The badge's lower edge is at 8 + 60 - 26 = 42 and its upper one at 74, so it straddles the
    // top of the plate at 68. Added after the cover, it stays visible over it.
    const Place corner = at::BottomRight({32, 32}, {-1, plateGap + plateHeight - 26});
    Image& badge = kit::Box(tile, palette::danger, {.at = corner, .name = "Notification", .radius = 16, .outline = 3});
    tile.notification = badge.node();
    tile.notificationText = kit::Label(badge, "", TextStyle::Small, {.size = 20});
}

}  // namespace

StackLayout& AddOfferRow(kit::Parent parent, const Place& place) {
    return kit::Row(parent, {.at = place, .name = "Offers", .stretches = true, .shares = true});
}

ShopItemContainer& AddOfferTile(StackLayout& row, const OfferTileOptions& options) {
    Button& button = kit::TapCatcher(row, options.name, at::Center({}));
    auto& tile = button.node().Add<ShopItemContainer>();
    tile.button = button;
    tile.flyingIcon = FlyingIcon;
    AddCard(tile);
    AddStage(tile, options);
    AddDetails(tile);
    AddPrice(tile);
    AddAttempts(tile);
    AddNotices(tile);
    return tile;
}

ShopSectionController& AddOfferSection(kit::Parent parent, const Place& place,
                                       const std::array<OfferTileOptions, 3>& tiles) {
    StackLayout& row = AddOfferRow(parent, place);
    auto& section = row.node().Add<ShopSectionController>();
    // A tile's position in the row is also its index in containers, which needs a slot for each of
    // the three.
    for (std::size_t i = 0; i < tiles.size(); ++i) section.containers[i] = AddOfferTile(row, tiles[i]);
    return section;
}

ShopSectionController& AddGoldSection(kit::Parent parent, const Place& place) {
    return AddOfferSection(
        parent, place,
        {{{"FreeGold", "model:GoldStacks"}, {"GoldSack", "model:GoldSack"}, {"GoldHoard", "model:GoldHoard"}}});
}
