#include "game/base/WallController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/tween/Tween.h"
#include "game/base/BaseRules.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/AudioManager.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr Vec3 shakeDegrees{10, 0, 0};
constexpr float shakeSeconds = 0.25f;
constexpr float tiltSeconds = 0.75f;
constexpr float rescanDelayAfterRepair = 1;

/// Whole degrees, forward from 90 up to 99 and to either side from -5 up to 4, the upper bounds left out.
Vec3 FallenTilt() {
    const auto degrees = [](int least, int bound) { return static_cast<float>(CosmeticRng().Range(least, bound - 1)); };
    return {degrees(90, 99), degrees(-5, 4), degrees(-5, 4)};
}

}  // namespace

void WallController::SetLevel(int newLevel) {
    if (newLevel < 1 || newLevel > MAX_LEVEL || newLevel == level) return;
    const bool hadModel = static_cast<bool>(renderer);
    if (hadModel) Destroy(renderer->node());
    level = newLevel;
    const Template& model = Gameplay().prefabs[fmt::format("WallModel_Lv_{}", level)];
    renderer = Instantiate<ModelRenderer>(model, {.parent = wallModelContainer.Get()});
    renderer->SetEnabled(hadModel);
    SetHp();
}

bool WallController::GetHit(float damage) {
    GotHit();
    hp -= damage;
    if (hp <= 0) Break();
    return hp <= 0;
}

void WallController::GotHit() {
    // A shake ends in the pose in which it began, so it must not begin in the middle of another motion.
    shaking.Complete();
    if (!tilting.IsActive()) {
        shaking = tween::ShakeRotation(animTransform, shakeDegrees, shakeSeconds, {.vibrato = 5, .fadesOut = false});
    }
    Gameplay().SpawnVfx("Poof", node().Position(), 1, {.usePooling = true});
    RootManager::audioManager->PlayGunShotSound("WallHit");
}

void WallController::Break() {
    if (broken) return;
    SetBroken(true);
    TiltTo(FallenTilt());
    RequestGridScan();
}

void WallController::Repair() {
    if (!broken) return;
    SetBroken(false);
    hp = maxHp;
    TiltTo({});
    CallAfter(*this, RequestGridScan, rescanDelayAfterRepair, inRealTime);
}

void WallController::SetBroken(bool isBroken) {
    broken = isBroken;
    takenEnemy = nullptr;
    collider->SetEnabled(!broken);
    rb->SetDetectCollisions(!broken);
}

/// In real time, so that a wall repaired while a purchase holds the infinite wave stands up under its popup.
void WallController::TiltTo(Vec3 degrees) {
    shaking.Complete();
    tilting.Kill();
    tilting = tween::Value(*this, tilt, degrees, tiltSeconds, [this](Vec3 angles) {
                  tilt = angles;
                  animTransform->SetLocalEuler(angles);
              }).Unscaled();
}
