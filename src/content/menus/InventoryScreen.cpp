/*
 * Builds the inventory tab: a stage of fixed height with the player's figure between four
 * equipment slots, and below it a shelf with a bar of buttons over a scrolling grid of items. The
 * widgets go into the fields of one InventoryTab, and the buttons call its methods. The tab has a
 * browsing look and a crafting look, whose parts are built side by side with the crafting ones
 * inactive. BuildInventoryTab adds the InventoryTab first, since the helpers fill it as they go.
 */
#include "content/combat/PlayerTemplates.h"
#include "content/combat/Walker.h"
#include "content/kit/Kit.h"
#include "content/menus/InventoryScreens.h"
#include "content/menus/ItemTiles.h"
#include "content/ui/RewardLight.h"
#include "content/ui/Widgets.h"
#include "engine/anim/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/combat/CharEquipment.h"
#include "game/menus/FooterController.h"
#include "game/menus/HeaderController.h"
#include "game/menus/inventory/InventoryTab.h"

namespace {

constexpr float stageHeight = 420;
constexpr float barHeight = 80;
constexpr float figureScale = 86;
/// The grounds reach this far beyond the safe area and the bars, under any notch and the lower header of a run.
constexpr float overhang = 300;
/// The slots stand on either side of the figure, and a slot's name below it keeps the screen's margin.
constexpr float slotSide = 108;
// Measured from the middle of the stage to the middle of a slot, so the two columns stand 412
// apart.
constexpr float slotsApart = 206;
// A name is centred under its slot, so it may reach as far inward as it does outward: the room
// from the slot's middle to the margin, taken twice. A canvas 640 wide with a margin of 20 would
// give 2 * (320 - 20 - 206) = 188.
constexpr float slotNameWidth = 2 * (canvasSpace::width / 2 - kit::margin - slotsApart);

// The figure's node has no size and sits 112 above the stage's bottom, so its parts are placed
// around the point where the soldier stands. The model hangs under a ModelView, whose tilt is kept
// apart from the model's own turn and scale.
void AddFigure(InventoryTab& tab, Node& stage) {
    Node& figure = AddRect(stage, "Figure", at::Bottom({}, {0, 112})).node();
    AddSunburst(figure, colors::white.WithAlpha(0.3f), 620, {0, 150});
    kit::Icon(figure, "pedestal", {.at = at::Center({250, 84}, {0, -8}), .name = "Pedestal"});

    Node& view = AddRect(figure, "View", at::Center({})).node();
    view.Add<ModelView>();
    view.SetLocalEuler({-13, 0, 0});
    Node& model = view.AddChild("Model");
    model.SetLocalScale(figureScale);
    model.SetLocalEuler({0, 214, 0});
    AddModel(model, "Soldier");
    AddHands(figure, model);
    model.Get<Animator>().isUnscaled = true;
    // Comes after the model and the hands are added, because it sets the layer on the nodes that
    // are in the tree at that moment.
    figure.SetLayerOfTree(Layer::UI);

    // Nothing here adds CharEquipment by name; it comes with the helpers above, so this lookup has
    // to follow them.
    tab.playerDisplay = figure.Get<CharEquipment>();
    tab.playerDisplay->playerSkinList = PlayerOutfits();
}

// The offset is from the middle of the stage's top edge. A slot is 108 high with a name box of 52
// right below it, so one at -18 ends at 178, clear of the next at -188. That lower one ends at
// 348, above the power pills, which begin at 364.
void AddEquipmentSlot(InventoryTab& tab, Node& stage, ItemType type, Vec2 offset) {
    Node& root = AddRect(stage, EnumName(type) + "Slot", at::Top(Vec2(slotSide), offset).Pivoted()).node();
    root.Add<Button>();
    auto& slot = root.Add<EquipmentSlot>();
    slot.itemType = type;
    // Shows through the ground of an empty slot only.
    const Place picture = at::Fill({12, 10, 12, 14});
    kit::Icon(root, "model:Medium" + EnumName(type), {.at = picture, .name = "Silhouette", .color = colors::black});
    slot.slot = kit::Icon(root, "tile-common", {.name = "Ground"});
    slot.itemIcon = kit::Icon(root, "", {.at = picture});
    slot.stars = kit::Stars(root, {.at = at::Bottom({104, 24}, {0, 4})});
    slot.weaponNameAndType = kit::Label(root, "", TextStyle::Small,
                                        {.at = at::Bottom({slotNameWidth, 52}, {0, -52}),
                                         .name = "SlotName",
                                         .size = 20,
                                         .verticalAlign = TextVerticalAlign::Top});
    tab.equipmentSlots.emplace_back(slot);
}

// Returns the pill's amount label, which starts empty, for the caller to keep in the tab.
Label& AddPower(Node& stage, std::string_view icon, float x) {
    return kit::Pill(stage, icon, "", {.at = at::Bottom({220, 44}, {x, 12})}).amount;
}

void AddCraftPanel(InventoryTab& tab, Node& stage) {
    const auto panel = kit::Panel(
        stage, {.at = at::TopRight({272, 346}, {-kit::margin, -12}).Pivoted(), .name = "CraftUi", .isDark = true});
    tab.craftUi = panel.frame.node();
    tab.craftUi->SetActive(false);

    Image& well = kit::Box(panel, palette::well, {.at = at::TopStrip(76, 124, 10), .radius = 14});
    // This hint shares the well with the result lines below. Those start with empty texts, so the
    // two don't run into each other before the tab sets them.
    tab.craftNothingSelectedText = kit::Label(well, "Pick two pieces of the same type and rank", TextStyle::Small,
                                              {.at = at::Fill(Insets::Sides(10)), .size = 20, .wraps = true});
    auto& lines = kit::Column(well, {.spacing = 0});
    tab.craftResultHpText = kit::Label(lines, "", TextStyle::Button, {.at = at::Size(230, 34)});
    auto& bonus = kit::Label(lines, "", TextStyle::Small, {.at = at::Size(180, 32), .fit = Label::Fit::Width});
    tab.craftResultQualityBonusText = bonus;
    // The icon is a child of the bonus text and ends 4 short of its left edge, so it stays beside
    // the text wherever the column puts it.
    tab.craftResultQualityBonusIcon = kit::Icon(bonus, "", {.at = at::Left({24, 24}, {-28, 0})});

    // Source slots are 96 wide with their middles at -72 and 72, which leaves a gap of 48 for the
    // plus of 36, with 6 free on either side.
    const auto source = [](float x) { return at::Bottom({96, 96}, {x, 14}).Pivoted(); };
    tab.plusIcon = kit::Icon(panel, "plus", {.at = at::Bottom({36, 36}, {0, 46}), .name = "Plus"});
    tab.craftResultingSlot = AddInventorySlot(panel, "ResultSlot", at::Top({104, 104}, {0, -12}).Pivoted());
    tab.craftSelectedItemSlot = AddInventorySlot(panel, "FirstSlot", source(-72));
    tab.craftConsumingItemSlot = AddInventorySlot(panel, "SecondSlot", source(72));
    tab.vfx = UiParticles::AddTo(AddRect(panel.node(), "Vfx", at::Center({})).node(), "CraftFlash", false);
}

void AddStage(InventoryTab& tab, Node& area) {
    Node& stage = AddRect(area, "Stage", at::TopStrip(stageHeight)).node();
    tab.colorBg = AddRect(stage, "Sky", at::Fill({0, -overhang, 0, 0})).node().Add<Image>(Sprite("stage-light"));
    // The pattern is a child of the sky, so it also covers the part that reaches up behind the
    // header.
    tab.bg = AddRect(tab.colorBg->node(), "Pattern")
                 .node()
                 .Add<Image>(Sprite("page-pattern"), colors::white.WithAlpha(0.1f));
    tab.bg->tileScale = 1;
    AddFigure(tab, stage);

    AddEquipmentSlot(tab, stage, ItemType::Helmet, {-slotsApart, -18});
    AddEquipmentSlot(tab, stage, ItemType::Vest, {-slotsApart, -188});
    AddEquipmentSlot(tab, stage, ItemType::Pants, {slotsApart, -18});
    AddEquipmentSlot(tab, stage, ItemType::Boots, {slotsApart, -188});
    tab.atkText = AddPower(stage, "swords", -116);
    tab.hpText = AddPower(stage, "hit-points", 128);
    AddCraftPanel(tab, stage);
}

// Both bars take the same place on the shelf, so no more than one of them should be active at a
// time. The lambda binds a button to the tab and returns a Ref that the tab can keep.
void AddBars(InventoryTab& tab, Node& shelf) {
    const Place place = at::TopStrip(barHeight - 14, 10, kit::margin);
    const auto addButton = [&](Node& bar, std::string_view text, const kit::ButtonOptions& options, auto handler) {
        Button& button = kit::Button(bar, text, options).button;
        button.Bind(tab, handler);
        return Ref(button);
    };
    const auto size = [](float width) { return Vec2(width, barHeight - 14); };

    Node& browsing = AddRect(shelf, "DefaultBar", place).node();
    tab.defaultBar = browsing;
    kit::Label(browsing, "Armor", TextStyle::Heading, {.at = at::Left({300, 50}, {16, 2}), .align = TextAlign::Left});
    tab.craftButton =
        addButton(browsing, "Craft",
                  {.at = at::Right(size(190)), .name = "Craft", .hue = kit::Hue::Yellow, .icon = "craft-tools"},
                  &InventoryTab::SwitchToCraftUI);
    // The badge is built on the craft button, so the field above must be set first.
    tab.craftAvailableRedBadge = kit::Badge(*tab.craftButton).node();

    Node& crafting = AddRect(shelf, "CraftBar", place).node();
    tab.craftBar = crafting;
    crafting.SetActive(false);
    tab.backButton = addButton(crafting, "Back", {.at = at::Left(size(140)), .name = "Back", .hue = kit::Hue::Red},
                               &InventoryTab::SwitchToDefaultInventory);
    tab.backButton->answersBack = true;
    // Back takes 140 on the left and Merge 190 on the right, so the middle of the room between
    // them lies (140 - 190) / 2 = -25 from the middle of the bar.
    tab.quickCraftButton = addButton(
        crafting, "Quick Craft", {.at = at::Center(size(218), {-25, 0}), .name = "QuickCraft", .hue = kit::Hue::Yellow},
        &InventoryTab::QuickCraftOnClick);
    tab.craftSelectedButton = addButton(crafting, "Merge", {.at = at::Right(size(190)), .name = "Merge"},
                                        &InventoryTab::CraftSelectedItemOnClick);
}

void AddShelf(InventoryTab& tab, Node& area) {
    Node& shelf = AddRect(area, "Shelf", at::Fill({0, stageHeight, 0, 0})).node();
    kit::Box(shelf, palette::well, {.at = at::Fill({0, 0, 0, -overhang}), .name = "Ground", .radius = 0});
    const auto list =
        kit::ScrollList(shelf, {.at = at::Fill({0, barHeight, 0, 0}), .name = "Items", .cell = Vec2(100)});
    tab.grid = list.node().Get<GridLayout>();
    // From the left, so that a few tiles stay where they are when the empty ones are hidden.
    tab.grid->SetFrame({.padding = {30, 16, 0, 40}, .alignment = {0, 1}, .fitsHeight = true});
    tab.inventorySlotPrefab = Template("InventorySlot", BuildInventorySlot);

    // The ground of the bars is 3 higher than the room kept for them and so overlaps the top of
    // the list. It reaches 6 past either side, which puts its outline of 3 beyond the shelf's
    // edges.
    kit::Box(shelf, palette::pageTop,
             {.at = at::TopStrip(barHeight + 3, 0, -6), .radius = 0, .bottomColor = palette::pageBottom, .outline = 3});
    AddBars(tab, shelf);
}

}  // namespace

void BuildInventoryTab(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    root.Add<UnscaledTweens>();
    // The grounds and the sweep reach past the tab, and this clips them to its rect.
    root.Add<ClipRect>();
    auto& tab = root.Add<InventoryTab>();
    kit::TapCatcher(root, "Ground");

    Node& safe = AddSafeRect(root, "SafeArea").node();
    // The header and the footer lie over the tab, so their heights are taken off here, and the
    // stage and the shelf share what is left.
    Node& area = AddRect(safe, "Area", at::Fill({0, HeaderController::menuHeight, 0, FooterController::height})).node();
    AddStage(tab, area);
    AddShelf(tab, area);

    // Rests 1000 to the left of the middle. Tilted by 10 degrees, its 1800 of height and 130 of
    // width reach about 220 to either side, so its right end stays near -780.
    tab.sweep = kit::Box(root, colors::white.WithAlpha(0.35f),
                         {.at = at::Center({130, 1800}, {-1000, 0}), .name = "Sweep", .radius = 0});
    tab.sweep->node().SetLocalEuler({0, 0, -10});
}
