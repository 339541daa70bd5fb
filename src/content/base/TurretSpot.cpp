/*
 * Builds a place for a turret: a trigger on the ground, and a `TurretSpawner` that is handed its
 * mount, square, range ring, captions and stars. The mount alone takes the yaw, so the trigger,
 * captions and stars stay aligned with the parent however the turret faces.
 */
#include "content/base/TurretSpot.h"

#include "content/base/BaseSquares.h"
#include "content/combat/Walker.h"
#include "engine/physics/Collider.h"
#include "engine/render/sprites/RingRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "game/base/SignFader.h"

namespace {

constexpr float half = turretSpotSize / 2;
constexpr float starSize = 0.8f;
constexpr Vec3 signPlace{0, 0, -half - 1};
/// Beyond the square, for a player who stands where he would hide the caption at its own place.
constexpr Vec3 farSignPlace{0, 0, half + 0.7f};

Node& AddRangeRing(Node& spot) {
    Node& range = spot.AddChild("Range");
    RingRenderer& ring = AddGroundRing(range, "Ring", 0.5f, 0.008f, Color::Hex(0x2F86F6));
    ring.innerAlpha = 0.13f;
    ring.order = 2;
    // Starts hidden, ring included, until the node is activated.
    range.SetActive(false);
    return range;
}

SpriteRenderer& AddStar(Node& parent, int index) {
    // Subtracting 1 centers a row of three: indexes 0, 1 and 2 stand at x -0.8, 0 and 0.8.
    const Vec3 position{static_cast<float>(index - 1) * starSize, 0.35f, -half - 0.4f};
    auto& star = parent.AddChild("Star", position).Add<SpriteRenderer>();
    star.sprite = Sprite("star-empty");
    star.size = Vec2(starSize);
    star.facesCamera = true;
    return star;
}

}  // namespace

TurretSpawner& AddTurretSpot(Node& parent, Vec3 localPosition, float yaw, int uid, TurretType type) {
    Node& root = parent.AddChild("TurretSpot", localPosition);
    root.SetTag("TurretSpawner");
    root.SetLayer(Layer::Zone);
    // Raised by half its height, so the trigger reaches from the ground up to 2.
    root.Add<Collider>(ColliderShape::Box({turretSpotSize, 2, turretSpotSize}, {0, 1, 0}), Collider::Trigger);

    auto& spot = root.Add<TurretSpawner>();
    spot.uid = uid;
    spot.turretTypeForThis = type;
    spot.mount = root.AddChild("Mount");
    spot.mount->SetLocalEuler({0, yaw, 0});
    spot.bg = AddGroundSquare(root, "turret-spot");
    spot.rangeIndicator = AddRangeRing(root);
    spot.title = AddSign(root.AddChild("Title", signPlace), "");
    spot.upgradeInteract = AddSign(root.AddChild("Upgrade", signPlace), "UPGRADE");
    // `AddSign` has already given both captions their `SignFader`, so this must follow it.
    for (WorldText* sign : {spot.title.Get(), spot.upgradeInteract.Get()})
        sign->node().Get<SignFader>().farPlace = farSignPlace;
    // Both captions share one place, so only the title starts out visible.
    spot.upgradeInteract->node().SetActive(false);
    spot.starActive = Sprite("star-full");
    // One empty star per level, stored from left to right.
    for (int i = 0; i < Turret::MAX_LEVEL; ++i) spot.stars.emplace_back(AddStar(root, i));
    return spot;
}
