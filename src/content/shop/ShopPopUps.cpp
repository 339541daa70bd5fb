/*
 * Builds the popups that offer energy, essence, gold, auto-loot and wood, the list of a chest's
 * contents and the panel of obtained items. A popup's builder first adds its controller to the
 * root, then calls AddFrame to wire the parts that ShopPopUp holds in common, and then adds its
 * own. Energy, essence and gold show tiles from OfferTiles, while auto-loot, the piggy bank and
 * the wood popup have one video button instead. SetShopTemplates hands the builders to GUIManager.
 */
#include "content/menus/ItemTiles.h"
#include "content/shop/OfferTiles.h"
#include "content/shop/ShopScreens.h"
#include "content/ui/RewardLight.h"
#include "content/ui/Widgets.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/menus/inventory/ItemContainer.h"
#include "game/shop/ObtainedPanelController.h"
#include "game/shop/chest/ChestContainsPopUpController.h"
#include "game/shop/offers/PiggyBankPopUp.h"
#include "game/shop/offers/WeaponEssencePopUp.h"
#include "game/ui/GUIManager.h"
#include "game/ui/popups/AutoLootPopUp.h"
#include "game/ui/popups/DoubleResourcesPopUpController.h"
#include "game/ui/popups/EnergyStatusPopUpController.h"
#include "game/ui/popups/GoldPopUp.h"

namespace {

constexpr Vec2 twoOffersSize{430, 516};

// The popup has to be on its node already, since the frame is built under that node and its
// backdrop, panel and close button go straight into the popup's fields. The returned parts let the
// caller add to the panel.
kit::PopupParts AddFrame(ShopPopUp& popup, std::string_view title, const kit::PopupOptions& options) {
    const auto parts = kit::Popup(popup.node(), title, options);
    popup.bg = parts.backdrop.image;
    popup.backgroundButton = parts.backdrop.button;
    popup.content = parts.panel.frame.node().Add<CanvasGroup>();
    popup.closeButton = parts.close;
    parts.close->rect().SetPlace(parts.close->rect().GetPlace().Pivoted());
    return parts;
}

// The offers stand 16 above the panel's bottom and reach up to 302. A panel of 516 keeps 214 above
// them for a balance and a note, and the gold popup's 392 keeps 90.
Place OffersPlace(float margin) {
    return at::BottomStrip(offerTileHeight, 16, margin);
}

Label& AddBalance(kit::Parent panel, std::string_view icon) {
    return kit::Pill(panel, icon, "", {.at = at::Top({220, 54}, {8, -20})}).amount;
}

Label& AddBalanceNote(kit::Parent panel) {
    return kit::Label(panel, "", TextStyle::Body, {.at = at::TopStrip(40, 86, 20), .name = "Note"});
}

Button& AddVideoButton(kit::Parent panel, std::string_view text) {
    return kit::Button(panel, text, {.at = at::Bottom({290, 88}, {0, 14}), .name = "RewardedButton", .icon = "video"})
        .button;
}

// The two offers share 430 - 2 * 22 = 386 of width. Neither names a picture, so AddOfferTile puts
// no ground behind them.
void BuildEnergyPopUp(Node& root) {
    auto& popup = root.Add<EnergyStatusPopUpController>();
    const auto panel = AddFrame(popup, "Energy", {.size = twoOffersSize, .hue = kit::Hue::Green});
    popup.currentEnergy = AddBalance(panel, "Icon_Energy_Green");
    popup.nextEnergyIn = AddBalanceNote(panel);
    StackLayout& offers = AddOfferRow(panel, OffersPlace(22));
    popup.rewardedEnergyContainer = AddOfferTile(offers, {"FreeEnergy"});
    popup.premiumEnergyContainer = AddOfferTile(offers, {"PaidEnergy"});
}

void BuildWeaponEssencePopUp(Node& root) {
    auto& popup = root.Add<WeaponEssencePopUp>();
    const auto panel = AddFrame(popup, "Weapon Essence", {.size = twoOffersSize});
    popup.currentWeaponEssences = AddBalance(panel, "essence");
    popup.missingWeaponEssences = AddBalanceNote(panel);
    StackLayout& offers = AddOfferRow(panel, OffersPlace(22));
    popup.rewardedWeaponEssenceContainer = AddOfferTile(offers, {"FreeEssence"});
    popup.premiumWeaponEssenceContainer = AddOfferTile(offers, {"PaidEssence"});
}

// This is the same row of offers as in the shop tab, so a change to AddGoldSection shows in both.
// The margin of 10 leaves 564 for the three tiles.
void BuildGoldPopUp(Node& root) {
    auto& popup = root.Add<GoldPopUp>();
    const auto panel = AddFrame(popup, "Need more gold?", {.size = {584, 392}, .hue = kit::Hue::Yellow});
    popup.section = AddGoldSection(panel, OffersPlace(10));
}

void BuildAutoLootPopUp(Node& root) {
    auto& popup = root.Add<AutoLootPopUp>();
    const auto panel = AddFrame(popup, "Auto-Loot", {.size = {480, 490}});
    // A point without a size, 116 below the panel's top, on which the rays, the icon and the
    // sparkles are centred; moving it moves them together.
    UiRect& picture = AddRect(panel.node(), "Picture", at::Top({}, {0, -116}));
    AddSunburst(picture, palette::yellow.WithAlpha(0.7f), 250);
    AddBreathing(kit::Icon(picture, "auto-loot", {.at = at::Center({140, 140})}).node());
    UiParticles::AddTo(picture.node(), "Sparkles");
    popup.text = kit::Label(panel, "", TextStyle::Body, {.at = at::TopStrip(44, 224, 20), .size = 28});
    kit::Label(panel, "All loot flies to you by itself.", TextStyle::Note,
               {.at = at::TopStrip(28, 268, 20), .size = 20, .color = palette::faint});
    popup.rewardedButton = AddVideoButton(panel, "Activate");
}

void BuildPiggyBankPopUp(Node& root) {
    auto& popup = root.Add<PiggyBankPopUp>();
    const auto panel = AddFrame(popup, "Piggy Bank", {.size = {480, 560}, .hue = kit::Hue::Yellow});
    UiRect& picture = AddRect(panel.node(), "Picture", at::Top({}, {0, -140}));
    AddSunburst(picture, palette::yellow.WithAlpha(0.7f), 300);
    // The wood stands at x -122 and 122 and is added before the bank, so its inner edges, at 74
    // from the middle, are hidden behind the bank's half width of 115.
    for (const float side : {-1.0f, 1.0f}) kit::Icon(picture, "wood", {.at = at::Center({96, 96}, {side * 122, -62})});
    AddBreathing(kit::Icon(picture, "piggy-bank", {.at = at::Center({230, 230})}).node());
    UiParticles::AddTo(picture.node(), "Sparkles");
    popup.text = kit::Label(panel, "", TextStyle::Body, {.at = at::TopStrip(84, 276, 20), .size = 28, .wraps = true});
    popup.rewardedButton = AddVideoButton(panel, "Smash");
}

// Returns the count's label for the caller to store. The tile is made with a count, though an
// empty one, because its label is resized here: a side of 124 gives a font of about 27.6 and a
// height of about 35.4, a side of 160 about 35.6 and 45.7.
Label& AddWood(kit::Parent row, const char* picture, kit::TileColor color, float side, float x) {
    const auto tile = kit::Tile(row, picture, {.at = at::Center(Vec2(side), {x, 0}), .color = color, .count = ""});
    tile.count->SetFontSize(side / 4.5f);
    tile.count->rect().SetHeight(side / 3.5f);
    return *tile.count;
}

void BuildDoubleResourcesPopUp(Node& root) {
    auto& popup = root.Add<DoubleResourcesPopUpController>();
    const auto panel = AddFrame(popup, "Double your wood!", {.size = {500, 560}, .hue = kit::Hue::Green});
    // AddFrame has just set this, so it has to be cleared after that call. The popup then has no
    // hold on the backdrop's button, unlike the others built through AddFrame.
    popup.backgroundButton = nullptr;
    popup.title = kit::Label(panel, "", TextStyle::Headline, {.at = at::TopStrip(100, 8), .color = palette::star});
    popup.waveKills = kit::Pill(panel, "skull", "", {.at = at::Top({150, 42}, {6, -116})}).amount;

    // Within the row's width of 464 the small tile spans -194 to -70, the chevron -44 to 12 and
    // the large tile 36 to 196. The tag and the sparkles below are placed by the large tile, so
    // they have to move with it.
    Image& row = kit::Box(panel, palette::creamRow, {.at = at::TopStrip(194, 176, 18), .radius = 16});
    popup.currentResources = AddWood(row, "wood", kit::TileColor::Common, 124, -132);
    kit::Icon(row, "chevron", {.at = at::Center({56, 56}, {-16, 0}), .color = palette::star});
    popup.doubledResources = AddWood(row, "model:ResourcePile", kit::TileColor::Legendary, 160, 116);
    kit::Tag(row, "x2", {.at = at::Center({66, 42}, {182, 70}), .hue = kit::Hue::Red, .tilt = -10});
    UiParticles::AddTo(AddRect(row.node(), "Sparkles", at::Center({}, {116, 0})).node(), "Sparkles");
    popup.rewardedButton = AddVideoButton(panel, "Double");
}

void BuildChestContentsRow(Node& root) {
    UiRect::Of(root).SetPlace(at::Size(0, 80));
    auto& row = root.Add<ChestContainsItemRowDisplay>();
    Image& ground = kit::Box(root, palette::navy, {.at = at::Fill(Insets::Sides(0, 3)), .radius = 14, .outline = 3});
    row.itemContainer = AddItemContainer(ground, at::Left({62, 62}, {7, 0}));
    // The left inset of 82 clears the item, which ends at 7 + 62 = 69. The right one of 90 is the
    // percent label's width of 76 and its margin of 14.
    row.text = kit::Label(ground, "", TextStyle::Caption, {.at = at::Fill({82, 0, 90, 0}), .align = TextAlign::Left});
    row.percent =
        kit::Label(ground, "", TextStyle::Button,
                   {.at = at::Right({76, 40}, {-14, 0}), .color = palette::paleGold, .align = TextAlign::Right});
}

void BuildChestContentsPopUp(Node& root) {
    auto& popup = root.Add<ChestContainsPopUpController>();
    const auto panel = AddFrame(popup, "Chest Contents", {.size = {540, 96}});
    // The builder makes only the frame and an empty column; the rows are to be made from this
    // template and put into rowContainer.
    popup.itemRowPrefab = Template("Row", BuildChestContentsRow);
    popup.rowContainer = kit::Column(panel, {.spacing = 0, .padding = Insets::Sides(12), .stretches = true}).node();
}

// Does without AddFrame and lays its own backdrop. The order of the calls puts the rays and the
// burst over the backdrop but under the header, the items and the button.
void BuildObtainedPanel(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    root.Add<UnscaledTweens>();
    auto& panel = root.Add<ObtainedPanelController>();
    panel.bg = kit::Backdrop(root, 0.86f).image;
    AddSunburst(root, palette::star.WithAlpha(0.8f), 640);
    UiParticles::AddTo(AddRect(root, "Burst", at::Center({})).node(), "StarBurst");

    panel.header = kit::Plate(root, kit::Hue::Yellow, {.at = at::Center({500, 70}, {0, 200}), .name = "Header"});
    kit::Label(*panel.header, "You obtained!", TextStyle::Heading, {.at = at::Fill({16, 0, 16, 9})});
    // Three to a row, in two balanced rows at most, whose tiles pop in where they will stay; more tiles shrink.
    panel.itemContainer = kit::Grid(root, {.at = at::Center({360, 100}),
                                           .name = "Rewards",
                                           .evenRows = true,
                                           .centresRows = true,
                                           .mostRows = 2,
                                           .alignment = Vec2(0.5f),
                                           .keepsHiddenPlaces = true})
                              .node();
    // Scaling enlarges the items and the gaps between them alike: the grid's 360 by 100 covers 576
    // by 160.
    panel.itemContainer->SetLocalScale(1.6f);
    panel.doneButton =
        kit::Button(root, "Done", {.at = at::Center({260, 88}, {0, -220}), .name = "CloseButton"}).button;
    panel.doneButton->answersBack = true;
}

}  // namespace

// Stores each builder in the field by which GUIManager knows it. None of these fields is among
// those that SetTemplates in InterfaceRoot.cpp fills, so neither call overwrites the other's
// templates.
void SetShopTemplates(GUIManager& ui) {
    ui.chestPanelPrefab = Template("ChestPanel", BuildChestPanel);
    ui.chestContainsPopUpPrefab = Template("ChestContents", BuildChestContentsPopUp);
    ui.obtainedPanelPrefab = Template("ObtainedPanel", BuildObtainedPanel);
    ui.energyStatusPopUpPrefab = Template("EnergyPopUp", BuildEnergyPopUp);
    ui.notEnoughGoldPopUpPrefab = Template("GoldPopUp", BuildGoldPopUp);
    ui.notEnoughWeaponEssencesPopUpPrefab = Template("WeaponEssencePopUp", BuildWeaponEssencePopUp);
    ui.autoLootPopUpPrefab = Template("AutoLootPopUp", BuildAutoLootPopUp);
    ui.piggyBankPopUpPrefab = Template("PiggyBankPopUp", BuildPiggyBankPopUp);
    ui.doubleResourcesPopUpPrefab = Template("DoubleResourcesPopUp", BuildDoubleResourcesPopUp);
}
