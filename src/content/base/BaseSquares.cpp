#include "content/base/BaseSquares.h"

#include "content/kit/Kit.h"
#include "content/run/PickupTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/LineRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "engine/ui/canvas/SlidesOntoScreen.h"
#include "engine/ui/canvas/WorldCanvas.h"
#include "game/base/ExpandController.h"
#include "game/base/ExpandZoneInteractController.h"
#include "game/base/SignFader.h"
#include "game/base/WallController.h"
#include "game/run/loot/LootController.h"
#include "game/ui/GUIManager.h"

namespace {

using Kind = BaseLayout::OfferKind;

constexpr Color ownBlue = Color::Hex(0x2F86F6);
constexpr int belowMarkings = -1;
/// Above the ring at a walker's feet.
constexpr int overFeet = 3;
constexpr float halfSquare = BaseLayout::squareSize / 2;
constexpr Vec3 labelPlace{0, 0, 0.1f - halfSquare};
constexpr Vec2 priceBox{72, 40};
constexpr float labelSize = 18;
/// An item's name is long, and must not run into the sign of the next square: it is smaller, and breaks into lines
/// as wide as its square.
constexpr float goodsLabelSize = 14;
constexpr float towerDeckHeight = 1.5f;
constexpr float towerWidth = 1.7f;

struct Sign {
    InteractZoneType type;
    const char* sprite;
    const char* text;
};

Sign SignOf(Kind kind) {
    using enum InteractZoneType;
    switch (kind) {
        case Kind::Upgrade: return {UpgradeBase, "square-upgrade", "Base Upgrade"};
        case Kind::Follower: return {HireSoldier, "square-soldier", "Soldier"};
        case Kind::Tower: return {HireSoldier, "square-tower", "Tower"};
        case Kind::Drone: return {BuyPet, "square-drone", "Drone"};
        case Kind::Shop: return {ShopVendor, "square-shop", "Shop"};
        case Kind::Weapon:
        case Kind::Armor: break;
    }
    return {BuyLoot, "square-loot", ""};
}

void AddTrigger(Node& root, std::string_view tag, float size) {
    root.SetTag(tag);
    root.SetLayer(Layer::Zone);
    root.Add<Collider>(ColliderShape::Box({size, 2, size}, axis::up), Collider::Trigger);
}

void AddOutline(Node& parent, const Rect& area) {
    SpriteRenderer& ground = AddGroundSquare(parent, "");
    ground.node().SetPosition(FromGround(area.Center()));
    ground.size = area.Size();
    ground.color = colors::white.WithAlpha(0.25f);

    const Vec2 corners[] = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}, area.min};
    for (std::size_t i = 1; i < std::size(corners); ++i) {
        auto& side = parent.AddChild("Dashes").Add<LineRenderer>();
        side.points = {FromGround(corners[i - 1]), FromGround(corners[i])};
        side.sprite = Sprite("fx-dash");
        side.tileLength = WallController::length / 2;
        side.startWidth = side.endWidth = 0.3f;
        side.color = ownBlue;
        side.depth = WorldDepth::Ground;
    }
}

/// A canvas that lies on the ground as large as the pay square.
Node& AddPayFace(Node& root, std::string name, int order) {
    Node& face = root.AddChild(std::move(name));
    face.SetLocalEuler({90, 0, 0});
    WorldCanvas& canvas = WorldCanvas::AddTo(face, Vec2(BaseLayout::paySquareSize / WorldCanvas::screenLikeScale));
    canvas.facesCamera = false;
    canvas.depth = WorldDepth::Ground;
    canvas.order = order;
    return face;
}

void AddTower(InteractZoneController& zone) {
    Node& tower = zone.node().AddChild("Tower");
    tower.SetLayer(Layer::Obstacle);
    tower.Add<Collider>(ColliderShape::Box({towerWidth, 1.2f, towerWidth}, {0, 0.6f, 0}));
    AddModel(tower, "Tower").material.givesWay = true;
    tower.SetActive(false);
    zone.enableWhenBought = {tower};
    zone.isPetStatic = true;
    zone.petSpawnPoint = zone.node().AddChild("Deck", {0, towerDeckHeight, 0});
}

/// A caption near the screen's side slides in to be read whole, and keeps clear of the buttons over the world.
void MakeSign(WorldText& text, float size) {
    text.SetFontSize(size);
    text.staysOnScreen = true;
    text.node().Add<SignFader>().sign = text;
}

void AddGoods(Node& root, const BaseLayout::Offer& offer) {
    LootController& loot = AddLootDisplay(root);
    loot.lootText->node().SetLocalPosition(labelPlace);
    MakeSign(*loot.lootText, goodsLabelSize);
    loot.lootText->WrapWithin(BaseLayout::squareSize);
    loot.isGroundLoot = true;
    loot.groundItemQuality = offer.quality;
    loot.groundWeaponType = offer.weapon;
    loot.groundArmorType = offer.armor;
    if (offer.kind == Kind::Armor) loot.groundItemType = Gui().GetArmorPresentableFrom(offer.armor)->ItemType();
}

}  // namespace

SpriteRenderer& AddGroundSquare(Node& parent, std::string_view sprite) {
    Node& node = parent.AddChild("Square");
    node.SetLocalEuler({90, 0, 0});
    auto& square = node.Add<SpriteRenderer>();
    if (!sprite.empty()) square.sprite = Sprite(sprite);
    square.size = Vec2(BaseLayout::squareSize);
    square.depth = WorldDepth::Ground;
    square.order = belowMarkings;
    return square;
}

WorldText& AddSign(Node& node, std::string_view text) {
    auto& sign = node.Add<WorldText>();
    sign.SetText(text);
    MakeSign(sign, labelSize);
    return sign;
}

void BuildPaySquare(Node& root, ExpandController& zone, const Rect& area) {
    AddTrigger(root, "ExpandZone", BaseLayout::paySquareSize);
    AddOutline(root, area);

    Node& face = AddPayFace(root, "Face", 0);
    // The amount lies in front of the feet of a player who stands in the middle, and stays readable over his ring.
    Node& count = AddPayFace(root, "Count", overFeet);

    auto& square = root.Add<ExpandZoneInteractController>();
    square.expandZone = zone;
    square.border = kit::Icon(face, "square-pay", {.name = "Border"});
    square.fillImage = kit::Ring(face, {.at = at::Center({112, 112}), .color = palette::chosen, .thickness = 8});
    square.moneyIcon = kit::Icon(face, "wood", {.at = at::Center({44, 44}, {0, 19})});
    square.text = kit::Label(count, "", TextStyle::Heading, {.at = at::Center(priceBox, {0, -17}), .size = 34});
    // Beside the first base a square can stand at the screen's side, and the player reads its price before he walks
    // up to it; one who walks away from it reads it whole until it leaves the screen.
    count.Add<SlidesOntoScreen>().label = square.text;
}

void BuildOffer(Node& root, const BaseLayout::Offer& offer) {
    const Sign sign = SignOf(offer.kind);
    AddTrigger(root, "InteractZone", BaseLayout::squareSize);
    auto& zone = root.Add<InteractZoneController>();
    zone.uid = offer.id;
    zone.zoneType = sign.type;
    zone.skin = offer.skin;
    zone.upgradeLevel = offer.level;
    zone.upgradeEffect = offer.effect;
    zone.bg = AddGroundSquare(root, sign.sprite);
    if (sign.type == InteractZoneType::BuyLoot) return AddGoods(root, offer);

    AddSign(root.AddChild("Label", labelPlace), sign.text);
    if (offer.kind == Kind::Tower) AddTower(zone);
    if (offer.kind == Kind::Follower) zone.petSpawnPoint = root.AddChild("Showcase", {0, 0, halfSquare - 0.4f});
}

void AddFinishedOffer(Node& root, const BaseLayout::Offer& offer) {
    if (offer.kind == Kind::Tower) {
        AddModel(root, "Tower");
    } else {
        AddGroundSquare(root, SignOf(offer.kind).sprite);
    }
}
