/*
 * Registers the builders of the base's prefabs by name. Each builder receives a root node and
 * fills it with components, and where there is a controller, stores in it the parts that it works
 * with. The wall and its models are separate prefabs: the wall brings only an empty container for
 * a model. The popup starts from the shared offer panel and adds the figures of a wall.
 */
#include "content/base/BaseTemplates.h"

#include "content/base/OfferPanel.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/tween/LoopingTween.h"
#include "game/base/InteractPopUpController.h"
#include "game/base/WallController.h"
#include "game/run/PrefabData.h"

namespace {

/// Below the line of sight and of fire, and thin enough for a zombie to reach its middle from a node of the grid.
constexpr Vec3 wallSize{WallController::length, 1.4f, 0.5f};

constexpr float popupHeight = 300;
constexpr float descriptionHeight = 60;
constexpr float rowHeight = 44;

// The collider sits on the root and is raised by half its height, so it spans 0 to 1.4 above the
// ground. The model hangs below the pivot, so moving the pivot leaves the collider in place.
void BuildWall(Node& root) {
    root.SetLayer(Layer::Obstacle);
    auto& wall = root.Add<WallController>();
    wall.rb = root.Add<RigidBody>();
    wall.rb->SetKinematic(true);
    wall.collider = root.Add<Collider>(ColliderShape::Box(wallSize, {0, wallSize.y / 2, 0}));
    wall.animTransform = root.AddChild("Pivot");
    wall.wallModelContainer = wall.animTransform->AddChild("Model");
}

// Takes the model from the node's name, so the node must already be named like its prefab when
// this runs.
void BuildNamedModel(Node& root) {
    AddModel(root, root.name);
}

void BuildMoney(Node& root) {
    AddModel(root, "ResourcePickUp");
}

/// The hand points up at the price from in front of its square, nearer the camera: texts over the player, who stands
/// beside the square, always rise from over his bar and so never reach it.
constexpr Vec3 fingerPlace{0, 0.5f, -5.4f};
constexpr float fingerSize = 3.4f;
/// Toward the price and back.
constexpr float fingerReach = 0.6f;
constexpr float fingerBeatSeconds = 0.4f;

// The reach counts from where the hand stands: z goes from -5.4 to -4.8 and back. Unscaled time
// keeps it moving while the game's time is slowed or stopped.
Tween Point(Node& hand) {
    return tween::LocalMove(hand, tween::Axis::Z, fingerReach, fingerBeatSeconds)
        .Relative()
        .Eased(Ease::InOutSine)
        .Loops(tween::endless, Loop::Yoyo)
        .Unscaled();
}

// The hand is a child, so its offset and its tween stay relative to the root, which can be placed
// at the square itself.
void BuildFinger(Node& root) {
    Node& hand = root.AddChild("Hand", fingerPlace);
    hand.Add<LoopingTween>(Point);
    auto& picture = hand.Add<SpriteRenderer>();
    picture.sprite = Sprite("finger");
    picture.size = Vec2(fingerSize);
    picture.facesCamera = true;
    picture.depth = WorldDepth::OnTop;
}

void AddWallFigures(InteractPopUpController& popup, kit::Parent body) {
    // Lies 66 + 6 = 72 above the foot of the body, just clear of the button.
    Image& row = kit::Box(body, palette::creamRow, {.at = at::BottomStrip(rowHeight, offerButtonHeight + 6, 4)});
    popup.statRow = row.node();
    popup.lvStat = kit::Label(row, "", TextStyle::Body, {.at = at::Left({80, 36}, {12, 0}), .align = TextAlign::Left});
    popup.statIcon = kit::Icon(row, "wall-strength", {.at = at::Center({34, 34}, {-14, 0})});
    popup.currentStats = kit::Label(row, "", TextStyle::Body, {.at = at::Center({60, 36}, {36, 0}), .size = 26});
    popup.nextLevelStatDiff =
        kit::Label(row, "", TextStyle::Body, {.at = at::Right({70, 36}, {-8, 0}), .size = 26, .color = palette::gain});
}

// The panel comes first, as it sets `popup.button`, which the second label is put on.
// `KeepLegible` comes last because it changes only labels that already exist, inactive ones
// included.
void BuildZonePopup(Node& root) {
    auto& popup = root.Add<InteractPopUpController>();
    const OfferPanelParts panel = AddOfferPanel(popup, popupHeight, descriptionHeight);
    popup.priceWell = panel.priceWell.node();
    popup.moneyIcon = panel.moneyIcon;
    popup.secondaryButtonText = kit::Label(*popup.button, "", TextStyle::Button, {.at = at::Center({200, 40}, {0, 5})});
    popup.secondaryButtonText->node().SetActive(false);
    AddWallFigures(popup, panel);
    KeepLegible(root);
}

}  // namespace

void AddBaseTemplates(PrefabData& data) {
    data.Prefabs.emplace_back("Wall", BuildWall);
    // Levels count from 1 and include the highest: "WallModel_Lv_1" is the first name. Each needs
    // a model of exactly that name, which `BuildNamedModel` looks up.
    for (int level = 1; level <= WallController::MAX_LEVEL; ++level) {
        data.Prefabs.emplace_back(fmt::format("WallModel_Lv_{}", level), BuildNamedModel);
    }
    data.Prefabs.emplace_back("MoneyModel", BuildMoney);
    data.Prefabs.emplace_back("ZoneInteractPopUp", BuildZonePopup);
    data.Prefabs.emplace_back("TutorialFinger", BuildFinger);
}
