/*
 * Builds and moves the visible body of a turret. At the start it lays out as many guns as the
 * turret's level and begins the rise; when that ends, isActive lets CanAct() pass and the body
 * follows the target. The level is read only at the start, so an upgrade needs a new turret. On
 * destruction the rendered pieces are handed to the world as debris.
 */
#include "game/base/turrets/TurretSharedController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/base/BaseRules.h"
#include "game/base/Turret.h"
#include "game/combat/CharActor.h"
#include "game/core/TolmoExtensions.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/upgrades/UpgradeUIController.h"

namespace {

constexpr float turnSpeed = 100;
constexpr float turretAppearDuration = 1.5f;
constexpr float launcherElevation = 50;
constexpr float showcaseSweepSeconds = 5;
constexpr Vec3 debrisLift{0, 5, 0};
constexpr float debrisRadius = 0.4f;
/// Once the debris has settled.
constexpr float secondRescanDelay = 0.5f;

/// One gun is in the middle, two are side by side, and the third lies on top of those.
Vec3 GunPlace(int index, int count, float spacing) {
    // With a spacing of 0.6, three guns lie at x 0.3, x -0.3 and y 0.4. The third is tested first
    // because its place does not depend on the count.
    if (index == 2) return {0, spacing / 1.5f, 0};
    if (count == 1) return {};
    return {index == 0 ? spacing / 2 : -spacing / 2, 0, 0};
}

void TurnTowards(Node& part, Quat goal) {
    part.SetRotation(RotateTowards(part.Rotation(), goal, turnSpeed * Time::Delta()));
}

}  // namespace

bool TurretSharedController::CanAct() const {
    return isActive && !GameplayManager::isGamePaused() && !Gameplay().upgradeUi->isActive;
}

void TurretSharedController::Started() {
    UpdateTurretPartsRegardingLevel();
    TurretAppear();
    if (!turret->isSimulationModeActive) return;
    tween::LocalRotate(model, {0, -90, 0}, showcaseSweepSeconds)
        .Relative()
        .Eased(Ease::InOutSine)
        .Loops(tween::endless, Loop::Yoyo);
}

void TurretSharedController::Updated() {
    if (turret->target && CanAct() && Gameplay().IsInGame()) LockToTarget();
}

void TurretSharedController::UpdateTurretPartsRegardingLevel() {
    const int level = turret->turretLevel;
    turretParts = {duplicatePart};
    // At level 3 this adds two copies and shows both trims. The copies hang on the head and so
    // tilt with it; at() throws if the prefab has too few trims.
    for (int i = 1; i < level; ++i) {
        turretParts.emplace_back(Clone(duplicatePart->node(), {.parent = head.Get()}).Get<TurretGun>());
        levelTrims.at(i - 1)->SetActive(true);
    }
    for (int i = 0; i < level; ++i) turretParts[i]->node().SetLocalPosition(GunPlace(i, level, positionOffset));
}

/// In real time: the infinite wave is paused while the player buys.
void TurretSharedController::TurretAppear() {
    tween::Scale(model, tween::Axis::Y, 1, 0.75f * turretAppearDuration).From(0).Eased(Ease::OutSine).Unscaled();
    const bool isNew = turret->turretLevel == 1;
    // A replacement bought as an upgrade grows like a new turret, but its head does not swing up.
    if (isNew || turret->isSimulationModeActive)
        tween::LocalRotate(head, {}, turretAppearDuration).From({-90, 0, 0}).Unscaled();
    if (isNew && turret->isSimulationModeActive)
        Gameplay().SpawnVfx("TurretAppear", node().Position(), 1.3f * turretAppearDuration, {.parent = &node()});

    const auto activate = [this] {
        isActive = true;
        RequestGridScan();
    };
    CallAfter(*this, activate, turretAppearDuration, inRealTime);
}

void TurretSharedController::LockToTarget() const {
    const Vec3 way = turret->target->actor->centerPosition->Position() - head->Position();
    const float elevation = turret->turretType() == TurretType::Rocket ? launcherElevation : 0;
    // The head is no child of the swivel, so it needs the heading as well as the tilt.
    TurnTowards(*head, LookRotation(way) * Euler(-elevation, 0, 0));
    TurnTowards(*swivel, Euler(0, HeadingOf(way), 0));
}

void TurretSharedController::Destruct() {
    for (const Ref<ModelRenderer>& renderer : model->FindAllInChildren<ModelRenderer>()) {
        Node& piece = renderer->node();
        // Taken out of the turret before the base class destructs it, and parted from any other
        // piece it hung on.
        piece.SetParent(Gameplay().world.Get());
        piece.SetLayer(Layer::Debris);
        piece.Add<Collider>(ColliderShape::Sphere(debrisRadius));
        piece.Add<RigidBody>().AddVelocity(CosmeticRng().InUnitSphere() + debrisLift);
    }
    DestructibleBehaviour::Destruct();
    // Bound to the world, since the turret may be gone before the delay ends.
    CallAfter(Gameplay().world, RequestGridScan, secondRescanDelay);
}
