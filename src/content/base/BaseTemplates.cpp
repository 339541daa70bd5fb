#include "content/base/BaseTemplates.h"

#include "content/kit/Kit.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/tween/LoopingTween.h"
#include "engine/ui/canvas/WorldCanvas.h"
#include "game/base/InteractPopUpController.h"
#include "game/base/WallController.h"
#include "game/run/PrefabData.h"

namespace {

/// Below the line of sight and of fire, and thin enough for a zombie to reach its middle from a node of the grid.
constexpr Vec3 wallSize{WallController::length, 1.4f, 0.5f};

constexpr Vec2 popupSize{334, 270};
constexpr float buttonHeight = 66;
constexpr float rowHeight = 44;
constexpr int aboveFloatingTexts = 100;

void BuildWall(Node& root) {
    root.SetLayer(Layer::Obstacle);
    auto& wall = root.Add<WallController>();
    wall.rb = root.Add<RigidBody>();
    wall.rb->SetKinematic(true);
    wall.collider = root.Add<Collider>(ColliderShape::Box(wallSize, {0, wallSize.y / 2, 0}));
    wall.animTransform = root.AddChild("Pivot");
    wall.wallModelContainer = wall.animTransform->AddChild("Model");
}

void BuildNamedModel(Node& root) {
    AddModel(root, root.name);
}

void BuildMoney(Node& root) {
    AddModel(root, "ResourcePickUp");
}

Tween Point(Node& hand) {
    return tween::LocalMove(hand, tween::Axis::Y, -1.1f, 0.4f)
        .Relative()
        .Eased(Ease::InOutSine)
        .Loops(tween::endless, Loop::Yoyo)
        .Unscaled();
}

void BuildFinger(Node& root) {
    Node& hand = root.AddChild("Hand", {0, 4.8f, 0});
    hand.Add<LoopingTween>(Point);
    auto& picture = hand.Add<SpriteRenderer>();
    picture.sprite = Sprite("finger-down");
    picture.size = Vec2(3.4f);
    picture.facesCamera = true;
    picture.depth = WorldDepth::OnTop;
}

void AddWallFigures(InteractPopUpController& popup, kit::Parent body) {
    Image& row = kit::Box(body, palette::creamRow, {.at = at::BottomStrip(rowHeight, buttonHeight + 6, 4)});
    popup.statRow = row.node();
    popup.lvStat = kit::Label(row, "", TextStyle::Body, {.at = at::Left({80, 36}, {12, 0}), .align = TextAlign::Left});
    popup.statIcon = kit::Icon(row, "wall-strength", {.at = at::Center({34, 34}, {-14, 0})});
    popup.currentStats = kit::Label(row, "", TextStyle::Body, {.at = at::Center({60, 36}, {36, 0}), .size = 26});
    popup.nextLevelStatDiff =
        kit::Label(row, "", TextStyle::Body, {.at = at::Right({70, 36}, {-8, 0}), .size = 26, .color = palette::gain});
}

void AddBuyButton(InteractPopUpController& popup, kit::Parent body) {
    const Place place = at::BottomStrip(buttonHeight, 0, 2);
    const auto buy = kit::Button(body, "UPGRADE", {.at = place, .name = "BuyButton"});
    popup.button = buy.button;
    popup.buttonTitle = buy.label;
    buy.label.rect().SetPlace(at::Left({150, 40}, {14, 5}));
    popup.secondaryButtonText = kit::Label(buy, "", TextStyle::Button, {.at = at::Center({200, 40}, {0, 5})});
    popup.secondaryButtonText->node().SetActive(false);

    // Pure red and pure green need a dark ground.
    Image& well = kit::Box(buy, palette::well, {.at = at::Right({120, 38}, {-11, 5}), .name = "Price"});
    popup.priceWell = well.node();
    popup.moneyIcon = kit::Icon(well, "wood", {.at = at::Left({36, 36}, {5, 0})});
    popup.price = kit::Label(well, "", TextStyle::Button, {.at = at::Fill({42, 0, 6, 0})});

    Image& top = kit::Plate(body, kit::Hue::Gray, {.at = place, .name = "Max"});
    kit::Label(top, "MAX", TextStyle::Button, {.at = at::Center({200, 40}, {0, 5})});
    popup.buttonMax = top.node();
    popup.buttonMax->SetActive(false);
}

void BuildZonePopup(Node& root) {
    WorldCanvas& canvas = WorldCanvas::AddTo(root, popupSize);
    canvas.takesTaps = true;
    canvas.order = aboveFloatingTexts;
    UiRect::Of(root).SetPivot({0.5f, 0});

    auto& popup = root.Add<InteractPopUpController>();
    const auto panel = kit::Panel(root, {.at = at::Fill(), .title = "", .hasPointer = true});
    popup.title = panel.title;
    popup.closeButton = kit::CloseButton(panel.frame);
    popup.closeButton->node().SetActive(false);
    popup.description = kit::Label(panel, "", TextStyle::Body, {.at = at::TopStrip(60, 2, 6), .wraps = true});
    AddWallFigures(popup, panel);
    AddBuyButton(popup, panel);
}

}  // namespace

void AddBaseTemplates(PrefabData& data) {
    data.Prefabs.emplace_back("Wall", BuildWall);
    for (int level = 1; level <= WallController::MAX_LEVEL; ++level) {
        data.Prefabs.emplace_back(fmt::format("WallModel_Lv_{}", level), BuildNamedModel);
    }
    data.Prefabs.emplace_back("MoneyModel", BuildMoney);
    data.Prefabs.emplace_back("ZoneInteractPopUp", BuildZonePopup);
    data.Prefabs.emplace_back("TutorialFinger", BuildFinger);
}
