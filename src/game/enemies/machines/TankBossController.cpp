/*
 * Drives the tank boss, which rolls on an endless tween while Fight repeats turn, warning, shot
 * and recoil. AcquireTarget picks the spot once, before the turn, and passes the same spot to the
 * warning and to Fire, so the blast does not follow a moving player. With the default times one
 * round lasts 1.9 seconds.
 */
#include "game/enemies/machines/TankBossController.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Physics.h"
#include "engine/render/sprites/LineRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/combat/Player.h"
#include "game/core/services/AudioManager.h"
#include "game/enemies/machines/Ordnance.h"
#include "game/run/CameraManager.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float rollDistance = -2.5f;
constexpr float rollSeconds = 10;
constexpr float rayReach = 50;
constexpr float unblockedRayLength = 30;
constexpr float recoilDistance = 1;
constexpr float recoilSeconds = 0.15f;

}  // namespace

void TankBossController::Started() {
    // Rolls between the starting z and 2.5 below it, 10 seconds each way.
    tween::Move(node(), tween::Axis::Z, rollDistance, rollSeconds).Relative().Loops(tween::endless, Loop::Yoyo);
    topLocalPosCache = topMuzzle->LocalPosition();
    Start(RunEngine("Tank"));
    MachineBoss::Started();
}

Routine TankBossController::Fight() {
    while (true) {
        // Checked only between rounds: one that has begun runs to its end.
        co_await Until([] { return Gameplay().IsInGame(); });
        co_await AcquireTarget();
    }
}

Routine TankBossController::AcquireTarget() {
    const Vec3 spot = Gameplay().player->node().Position();
    tween::Rotate(top, {0, HeadingToPlayer(), 0}, gunTurnSpeed);
    co_await Seconds(gunTurnSpeed);

    EnableRay();
    RootManager::audioManager->PlaySfx("TankTarget");
    WarnOf(spot, attackSpeed, damageRadius);
    co_await Seconds(attackSpeed);
    co_await Fire(spot);
}

// Must follow the turret's turn, since the ray is cast along the muzzle. It is cast once for each
// shot and ends at the first hit, or after 30 if nothing is hit within 50.
void TankBossController::EnableRay() {
    const Ray ray{muzzleVfx->node().Position(), muzzleVfx->node().Forward()};
    const std::optional<RayHit> hit = Physics::Raycast(ray, rayReach, Layer::Player | Layer::Obstacle | Layer::Ground);
    lineRenderer->points = {ray.origin, hit ? hit->point : ray.At(unblockedRayLength)};
    lineRenderer->SetEnabled(true);
}

Routine TankBossController::Fire(Vec3 spot) {
    muzzleVfx->Play();
    RootManager::audioManager->PlaySfx("TankShot");
    // In game time, as the blast's: a pause holds the picture still.
    RootManager::cameraManager->CameraShake(2.5f, 0.6f, 2, false);
    lineRenderer->SetEnabled(false);
    tween::Fade(lightSource, 0, recoilSeconds).From(1);
    // Measured from the cached position, not the current one, so repeated shots cannot make the
    // barrel drift.
    tween::LocalMove(topMuzzle, tween::Axis::Z, topLocalPosCache.z + recoilDistance, recoilSeconds);
    co_await Seconds(recoilSeconds);

    Ordnance::Blast{actor, damageRadius, damagePercentage, "Explosion16"}.At(spot);
    tween::LocalMove(topMuzzle, tween::Axis::Z, topLocalPosCache.z, attackInterval);
    co_await Seconds(attackInterval);
}

// Death may stop Fire before it has hidden the ray.
void TankBossController::ShutDown() {
    lineRenderer->SetEnabled(false);
}
