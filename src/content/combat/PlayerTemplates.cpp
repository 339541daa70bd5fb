/*
 * Builds the player's figure and the widgets for hit points, ammunition and range. The figure
 * starts as an armed walker; outfits, rings, aiming, coin magnet and input are then attached to
 * the components which that step has left on the root, so it has to come first. Controllers are
 * handed direct references to the nodes and renderers they work with. Several markings start
 * inactive and stay unseen until something switches them on.
 */
#include "content/combat/PlayerTemplates.h"

#include "content/combat/Walker.h"
#include "content/kit/Palette.h"
#include "engine/anim/AimConstraint.h"
#include "engine/math/Enum.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/RingRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "game/combat/AnimationEventController.h"
#include "game/combat/PlayerParts.h"
#include "game/combat/widgets/HpGauge.h"
#include "game/combat/widgets/ProgressController.h"
#include "game/run/PrefabData.h"

namespace {

constexpr Color playerBlue = Color::Hex(0x2F86F6);

// Depth is switched off as a criterion for these rings, so where they overlap only `order` decides
// which is in front.
RingRenderer& AddFloatingRing(Node& node, float radius, float thickness, Color color, int order) {
    auto& ring = node.Add<RingRenderer>();
    ring.depth = WorldDepth::OnTop;
    ring.facesCamera = true;
    ring.order = order;
    ring.radius = radius;
    ring.thickness = thickness;
    ring.color = color;
    return ring;
}

// Order 3 puts the digits over the dial of the ammunition display (1 and 2) and under the progress
// ring (4 to 6).
WorldText& AddNumber(Node& node, float size) {
    auto& text = node.Add<WorldText>();
    text.SetFontSize(size);
    text.order = 3;
    return text;
}

SpriteRenderer& AddTargetCircle(Node& root) {
    // Its own y points at the camera, and its scale narrows the strip in which it fades to the soldier's width.
    constexpr float scale = 0.15f;
    Node& node = root.AddChild("TargetCircle");
    node.SetLocalEuler({-90, 0, 0});
    node.SetLocalScale(scale);
    node.SetActive(false);
    auto& circle = node.Add<SpriteRenderer>();
    circle.sprite = Sprite("fx-disc");
    // The scale is divided out again: 0.5 / 0.15 is about 3.33, which the node's scale brings back
    // to 0.5 across.
    circle.size = Vec2(0.5f / scale);
    circle.depth = WorldDepth::Ground;
    circle.order = 3;
    return circle;
}

Node& AddTargetIndicator(Node& root) {
    RingRenderer& ring = AddGroundRing(root, "TargetIndicator", 1.15f, 0.2f, palette::danger);
    ring.innerAlpha = 0.2f;
    ring.order = 3;
    ring.node().SetActive(false);
    return ring.node();
}

// Three rings are stacked by order: a dark backing, the coloured ring and a navy cover. The
// controller gets the cover, which is a little larger and thicker than the coloured ring (2.75 and
// 1.1 against 2.7 and 1), so that no colour shows past its edges while it is whole.
ProgressController& AddProgressRing(Node& root) {
    Node& node = root.AddChild("ProgressRing");
    auto& progress = node.Add<ProgressController>();
    // In front of the ammunition counter. The arc that runs out is a cover, so that the ring is seen to fill.
    AddFloatingRing(node, 3, 1.6f, palette::ink, 4);
    AddFloatingRing(node, 2.7f, 1, palette::chosen, 5);
    progress.ring = AddFloatingRing(node, 2.75f, 1.1f, palette::navy, 6);
    return progress;
}

// The targeters are children of the root and not of the joints, so that turning a joint does not
// move the point it aims at. The rig must have every joint named here.
void AddAiming(Node& root, Rig& rig) {
    auto& aim = root.Add<AimController>();
    aim.leftTargeter = root.AddChild("LeftTargeter");
    aim.rightTargeter = root.AddChild("RightTargeter");
    aim.centerTargeter = root.AddChild("CenterTargeter");
    aim.headTargeter = root.AddChild("HeadTargeter");

    const auto constrain = [&](std::string_view joint, Ref<Node> target) {
        auto& constraint = rig.Follow(joint).Add<AimConstraint>();
        constraint.target = target;
        return Ref(constraint);
    };
    aim.waistIK = constrain("spine", aim.centerTargeter);
    aim.headIK = constrain("head", aim.headTargeter);
    // A `std::string`, because a side is appended: "arm" becomes "armL" and "armR". Both lists are
    // filled in the same order, so equal indices mean the same joint on either side.
    for (const std::string joint : {"arm", "forearm", "hand"}) {
        aim.leftHandIKs.push_back(constrain(joint + "L", aim.leftTargeter));
        aim.rightHandIKs.push_back(constrain(joint + "R", aim.rightTargeter));
    }
}

// Has a node of its own because its layer differs from the root's. The box is centred on the
// player and reaches 3.5 to each side along x and z.
void AddMagnet(Node& root) {
    Node& magnet = root.AddChild("CoinMagnet");
    magnet.SetLayer(Layer::Magnet);
    magnet.Add<Collider>(ColliderShape::Box({7, 6, 7}), Collider::Trigger);
    magnet.Add<CoinMagnetController>();
}

// `AddArmedWalker` supplies the equipment, interactor and movement that the lines below fetch with
// `Get`. The model name must not be empty, or there would be no renderer to take as `front()`.
void BuildPlayer(Node& root) {
    root.SetTag("Player");
    CharActor& actor = AddArmedWalker(root, {.model = "Soldier", .layer = Layer::Player, .height = 3.1f});
    actor.renderer.front()->material.keepsOwnColors = ownSideColorsKept;
    Node& model = actor.renderer.front()->node();
    model.Add<AnimationEventController>().isPlayer = true;
    root.Get<CharEquipment>().playerSkinList = PlayerOutfits();
    AddUnderCircle(root, playerBlue);
    root.Get<CharInteractor>().progressController = AddProgressRing(root);

    root.Add<CharAttacker>();
    AddAiming(root, model.Get<Rig>());
    AddMagnet(root);

    auto& input = root.Add<CharInputController>();
    input.targetCircle = AddTargetCircle(root);
    input.targetEnemyIndicator = AddTargetIndicator(root);
    root.Add<Player>();
}

void BuildHpBar(Node& root) {
    auto& bar = root.Add<HPBarController>();
    // Seen from above, a head reaches higher in the picture than its height says.
    Node& visible = root.AddChild("Bar", {0, 0.6f, 0});
    bar.gauge = visible.Add<HpGauge>();
    bar.gauge->size = {1.6f, 0.46f};
    bar.gauge->hpBarArmor.color = palette::blue;
    bar.hpText = AddNumber(visible, 12);
}

// Disc, ring and digits share one place and are layered by orders 1, 2 and 3. The disc's radius of
// 0.56 leaves a dark border of 0.06 around the ring's 0.5.
void BuildAmmoDisplay(Node& root) {
    auto& display = root.Add<AmmoDisplayController>();
    // Beside the hit points, where it does not cover the gun.
    constexpr Vec3 place{0.15f, 3.05f, 0};
    Node& dial = root.AddChild("Reload", place);
    AddFloatingRing(dial, 0.56f, RingRenderer::filled, palette::ink, 1);
    display.reloadVisual = AddFloatingRing(dial, 0.5f, 0.11f, palette::star, 2);
    display.ammo = AddNumber(root.AddChild("Ammo", place), 16);
    // Comes last, since it reaches only the children that exist by now.
    for (Node* child : root.Children()) child->SetActive(false);
}

// The rings are made with radius 0 and switched off, so they need both a radius and activation
// before anything is seen. Their colours are mostly transparent, to keep the ground visible.
void BuildRangeArea(Node& root) {
    auto& area = root.Add<RangeArea>();
    area.shadeRing = AddGroundRing(root, "ShadeRing", 0, 0.1f, playerBlue.WithAlpha(0.3f));
    area.outerRing = AddGroundRing(root, "OuterRing", 0, 0.13f, colors::white.WithAlpha(0.85f));
    area.outerRing->innerAlpha = 0.06f;
    area.innerFill = AddGroundRing(root, "InnerFill", 0, RingRenderer::filled, colors::white.WithAlpha(0.04f));
    for (Node* child : root.Children()) child->SetActive(false);
}

}  // namespace

// Follows the order of `EnumValues`, so the list must not be sorted or filtered if it is to be
// indexed by skin. Each entry is "Player" and the name of the enumerator.
std::vector<std::string> PlayerOutfits() {
    std::vector<std::string> models;
    for (const PlayerSkinType skin : EnumValues<PlayerSkinType>()) models.push_back("Player" + EnumName(skin));
    return models;
}

void AddPlayerTemplates(PrefabData& data) {
    data.Prefabs.emplace_back("Player", BuildPlayer);
    data.Prefabs.emplace_back("HpBar", BuildHpBar);
    data.Prefabs.emplace_back("AmmoDisplay", BuildAmmoDisplay);
    data.Prefabs.emplace_back("RangeArea", BuildRangeArea);
}
