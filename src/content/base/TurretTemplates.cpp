/*
 * Assembles the node trees of the turrets and of the drone, and registers their builders by name.
 * A turret starts with the parts that its family does not change, with a single gun; then comes
 * the controller of its family, and that gun is fitted as a barrel, a beam emitter or a rocket
 * rack. Model names derive from the root's name, so a root must already bear its template's name
 * when its builder runs. The bare look is put together separately from the same models, without
 * controllers or colliders.
 */
#include "content/base/TurretTemplates.h"

#include "content/base/TurretPopup.h"
#include "content/combat/Walker.h"
#include "engine/anim/Animator.h"
#include "engine/math/Enum.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/LineRenderer.h"
#include "game/base/PetController.h"
#include "game/base/turrets/EnergyTypeTurret.h"
#include "game/base/turrets/LauncherTypeTurret.h"
#include "game/base/turrets/SentryTypeTurret.h"
#include "game/base/turrets/TurretSharedController.h"
#include "game/run/PrefabData.h"
#include "game/run/scenery/Tarvel_Laser.h"

namespace {

// Shared by the working turret and the bare look, so that the head sits equally high on both.
constexpr float headHeight = 1.7f;
/// Lower than a muzzle, so that the player can aim over it.
constexpr Vec3 footprint{1.5f, 1.5f, 1.5f};
/// Two guns' lines of fire must both meet the thinnest enemy.
constexpr float gunSpacing = 0.6f;
// Replaces `gunSpacing` for launchers, whose rack of tubes is wider than a barrel.
constexpr float rackSpacing = 1.2f;

struct BeamLook {
    std::string_view sprite;
    float width = 0;
    Color sparks;
};

// A type other than `Laser` and `Frost` gets the electric beam, so a new energy turret looks
// electric until it has a case here.
BeamLook BeamOf(TurretType type) {
    switch (type) {
        case TurretType::Laser: return {"beam-laser", 0.6f, Color::Hex(0xFF8A7A)};
        case TurretType::Frost: return {"beam-frost", 0.6f, Color::Hex(0xBFF0FF)};
        default: return {"beam-electric", 0.7f, Color::Hex(0x5FF4FF)};
    }
}

/// A turret that stands between the camera and the soldier thins out, as the base's huts and towers do: its head
/// would hide all of him but his helmet.
Node& AddPiece(Node& parent, const std::string& model, Vec3 position = {}) {
    Node& piece = parent.AddChild(model, position);
    Material& material = AddModel(piece, model).material;
    material.givesWay = true;
    material.keepsOwnColors = ownSideColorsKept;
    return piece;
}

// The barrel's model must have a rig with a "muzzle" joint. The flash sits on a child of that
// joint, so that its scale of 0.7 leaves the muzzle itself alone.
void FitBarrel(TurretGun& gun) {
    Node& muzzle = gun.barrel->Get<Rig>().Follow("muzzle");
    gun.muzzles = {muzzle};
    Node& flash = muzzle.AddChild("Flash");
    flash.SetLocalScale(0.7f);
    gun.flash = flash.Add<ParticleEffect>("MuzzleFlash", false);
    gun.recoil = 0.17f;
}

// Needs the same "muzzle" joint as a barrel, but sets neither flash nor recoil. The line and the
// laser share one node, and the sparks have a node below it.
void FitEmitter(TurretGun& gun, const BeamLook& look) {
    Node& muzzle = gun.barrel->Get<Rig>().Follow("muzzle");
    gun.muzzles = {muzzle};
    Node& beam = muzzle.AddChild("Beam");
    auto& line = beam.Add<LineRenderer>();
    line.sprite = Sprite(look.sprite);
    line.startWidth = line.endWidth = look.width;
    gun.laser = beam.Add<Tarvel_Laser>();
    gun.laser->HitEffect = beam.AddChild("Sparks");
    gun.laser->HitEffect->Add<ParticleEffect>("BeamSparks").color = look.sparks;
}

// Tubes stand in two rows. With `perRow` at 4, x runs from -0.39 in steps of 0.26 to 0.39, centred
// on the rack; tube 4 starts the lower row at -0.39 again. Another `launcherCount` needs another
// offset or step to stay centred.
void FitRack(TurretGun& gun) {
    constexpr int perRow = LauncherTypeTurret::launcherCount / 2;
    for (int tube = 0; tube < LauncherTypeTurret::launcherCount; ++tube) {
        const Vec3 place{-0.39f + 0.26f * static_cast<float>(tube % perRow), tube < perRow ? 0.25f : -0.05f, 1};
        gun.muzzles.emplace_back(gun.barrel->AddChild("Tube", place));
    }
    gun.flash = gun.barrel->AddChild("Smoke", {0, 0.1f, 1}).Add<ParticleEffect>("RocketLaunch", false);
    gun.recoil = 0.22f;
}

TurretSharedController& AddBody(Node& root) {
    root.SetLayer(Layer::Obstacle);
    // A box is centred on its offset, so half its height lifts it to stand on the ground, from 0
    // to 1.5.
    root.Add<Collider>(ColliderShape::Box(footprint, {0, footprint.y / 2, 0}));

    auto& body = root.Add<TurretSharedController>();
    Node& model = root.AddChild("Model");
    body.model = model;
    AddPiece(model, "TurretPedestal");
    body.levelTrims = {AddPiece(model, "TurretTrim2"), AddPiece(model, "TurretTrim3")};
    for (const Ref<Node>& trim : body.levelTrims) trim->SetActive(false);
    body.swivel = AddPiece(model, "TurretColumn");
    // A root named "BulletTurret" takes the models "BulletTurretHead" and, below,
    // "BulletTurretGun".
    body.head = AddPiece(model, root.name + "Head", {0, headHeight, 0});

    Node& part = body.head->AddChild("Gun");
    body.duplicatePart = part.Add<TurretGun>();
    body.duplicatePart->barrel = AddPiece(part, root.name + "Gun");
    // Holds unless the family sets its own spacing afterwards, as `BuildTurret` does for
    // launchers.
    body.positionOffset = gunSpacing;
    return body;
}

// The body comes first, because the fitting works on its `duplicatePart`. A family needs a case
// here that sets `body.turret`, since the last line goes through it.
void BuildTurret(Node& root, TurretType type) {
    TurretSharedController& body = AddBody(root);
    switch (TurretKind::Of(type).turretFamilyType) {
        case TurretFamilyType::Sentry:
            body.turret = root.Add<SentryTypeTurret>(type);
            FitBarrel(*body.duplicatePart);
            break;
        case TurretFamilyType::Energy:
            body.turret = root.Add<EnergyTypeTurret>(type);
            FitEmitter(*body.duplicatePart, BeamOf(type));
            break;
        case TurretFamilyType::Launch:
            body.turret = root.Add<LauncherTypeTurret>(type);
            body.positionOffset = rackSpacing;
            FitRack(*body.duplicatePart);
            break;
    }
    body.turret->turretController = body;
}

// Each part hangs from the one before, so tilting the drone carries the gun along, and kicking the
// gun back carries the muzzle.
void BuildDrone(Node& root) {
    auto& pet = root.Add<PetController>();
    pet.tilter = AddPiece(root, "Drone");
    pet.tilter->Add<Animator>();
    pet.kickBackChild = AddPiece(*pet.tilter, "DroneGun", {0, -0.3f, 0});
    pet.muzzleTransform = pet.kickBackChild->AddChild("Muzzle", {0, 0, 0.9f});
    pet.muzzleTransform->SetLocalScale(0.5f);
    pet.muzzleVfx = pet.muzzleTransform->Add<ParticleEffect>("MuzzleFlash", false);
}

}  // namespace

void AddTurretTemplates(PrefabData& data) {
    // The type is captured by value, because the builder outlives the loop.
    for (const TurretType type : EnumValues<TurretType>())
        data.Prefabs.emplace_back(TurretTemplateName(type), [type](Node& root) { BuildTurret(root, type); });
    data.Prefabs.emplace_back("TurretInteractPopUp", BuildTurretPopup);
    data.Prefabs.emplace_back("Drone", BuildDrone);
}

void AddTurretLook(Node& parent, TurretType type) {
    const std::string name = TurretTemplateName(type);
    Node& pedestal = AddPiece(parent, "TurretPedestal");
    AddPiece(pedestal, "TurretColumn");
    AddPiece(AddPiece(pedestal, name + "Head", {0, headHeight, 0}), name + "Gun");
}
