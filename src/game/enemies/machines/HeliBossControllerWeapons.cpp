/*
 * Fires the helicopter boss's machine guns, front gun and rockets. Both guns shoot pooled bullets
 * through Shoot, while each rocket first marks its danger zone and is launched when that warning
 * runs out. Machine gun shots and rockets are timed with Later, which drops whatever is still due
 * when the boss dies. The front gun runs as a coroutine instead, and its frontGunFiring flag makes
 * the flight code stop tracking the player and redraw the aiming line.
 */
#include "engine/particles/ParticleEffect.h"
#include "engine/render/sprites/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/combat/HPBarController.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/core/services/AudioManager.h"
#include "game/enemies/machines/HeliBossController.h"
#include "game/enemies/machines/Ordnance.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float bulletSpeed = 100;

constexpr float frontGunChance = 0.6f;
constexpr float frontGunDamageFactor = 2;
constexpr float frontGunVolume = 0.6f;
constexpr float aimLineLength = 20;

constexpr float firstRocketSpread = 0.5f;
constexpr float spreadPerRocket = 1.5f;
constexpr float widestRocketSpread = 4;

}  // namespace

Bullet& HeliBossController::Shoot(ParticleEffect& gun, Quat direction, float damagePercentage) const {
    gun.Play();
    Bullet& bullet = Bullet::FromPool("Bullet", gun.node().Position());
    bullet.node().SetRotation(direction);
    bullet.owner = actor;
    // Damage is a share of the target's maximum hit points: with 200 points and a share of 0.1 a
    // machine gun bullet gets 20, and a front gun shell, at factor 2, gets 40.
    bullet.damage = target->hpBarController->maxHp * damagePercentage;
    bullet.attackCd = sideMachineGunsAttackSpeed;
    bullet.Launch(bulletSpeed);
    return bullet;
}

void HeliBossController::TryStartFiringMachineGuns() {
    // Being airborne only prevents new bursts. Shots already scheduled are still fired.
    if (sideMachineGunsOnCd || posState == HeliState::Airborne) return;
    HoldFlag(sideMachineGunsOnCd, sideMachineGunsAttackInterval);
    for (int i = 0; i < sideMachineGunsAttackCount; ++i) {
        Later(sideMachineGunsAttackSpeed * static_cast<float>(i), [this] { FireMachineGuns(); });
    }
}

void HeliBossController::FireMachineGuns() const {
    RootManager::audioManager->PlayGunShotSound("AK");
    for (const Ref<ParticleEffect>& gun : sideMachineGunsVfx) Shoot(*gun, node().Rotation(), bulletDamagePercentage);
}

void HeliBossController::MaybeStartFrontGun() {
    // The target is checked because Shoot reads its hit points, and frontGunFiring because two
    // bursts would share one aiming line.
    if (Happens(frontGunChance) && target && !frontGunFiring && !frontGunOnCd) Start(FrontGunBurst());
}

Routine HeliBossController::FrontGunBurst() {
    RootManager::audioManager->PlaySfx("Bip");
    frontGunFiring = true;
    HoldFlag(frontGunOnCd, frontGunCdDuration);
    // Sets the points before the line is shown. Updated refreshes them only from its next call on,
    // and until then the line could appear where the last burst left it.
    FrontGunTargeting();
    frontGunLineRenderer->SetEnabled(true);
    co_await Seconds(frontGunTargetDuration);

    frontGunLineRenderer->SetEnabled(false);
    for (int i = 0; i < frontGunAttackCount; ++i) {
        if (i > 0) co_await Seconds(frontGunAttackSpeed);
        // Checked for each shot: one that falls due outside play is lost, not postponed.
        if (Gameplay().IsInGame()) FireFrontGun();
    }
    frontGunFiring = false;
}

void HeliBossController::FrontGunTargeting() const {
    const Node& muzzle = frontGunVfx->node();
    frontGunLineRenderer->points = {muzzle.Position(), muzzle.Position() + Flat(muzzle.Forward()) * aimLineLength};
}

void HeliBossController::FireFrontGun() const {
    RootManager::audioManager->PlayGunShotSound("Shotgun", frontGunVolume);
    Bullet& shell = Shoot(*frontGunVfx, frontGunVfx->node().Rotation(), bulletDamagePercentage * frontGunDamageFactor);
    shell.bulletEffects = {BulletEffect::Explosive};
    shell.AddEnhance(BulletEffect::Explosive);
}

// Counts one interval for each rocket, so it runs one interval past the last launch: four rockets
// 0.5 seconds apart with a 1 second warning launch at 1 to 2.5, and this gives 3.
float HeliBossController::RocketAttackDuration() const {
    return rocketsTargetingDuration + rocketsAttackSpeed * static_cast<float>(rocketsMissileCount);
}

void HeliBossController::StartRocketAttack() {
    for (int i = 0; i < rocketsMissileCount; ++i) {
        Later(rocketsAttackSpeed * static_cast<float>(i), [this, i] { TargetAndFireRocket(i); });
    }
}

void HeliBossController::TargetAndFireRocket(int index) {
    if (!Gameplay().IsInGame()) return;
    RootManager::audioManager->PlaySfx("Bip");
    // Rockets 0 to 3 get spreads of 0.5, 1.5, 3 and 4, so the first lands closest to the player
    // and later ones cut off the ways out.
    const float spread = std::clamp(spreadPerRocket * static_cast<float>(index), firstRocketSpread, widestRocketSpread);
    const Vec3 spot = SpotNearPlayer(spread);
    Gameplay().SpawnDangerZone(spot, rocketsTargetingDuration, rocketExplosionRadius);
    if (index + 1 == rocketsMissileCount) {
        heliRotateTowardsPlayer = false;
        Later(RocketAttackDuration(), [this] { heliRotateTowardsPlayer = true; });
    }
    // Even rockets leave from the first launcher and odd ones from the second. The spot is
    // captured by value, so the rocket hits the place that was marked.
    Later(rocketsTargetingDuration, [=, this] { FireRocket(*sideRocketsVfx.at(index % 2), spot); });
}

void HeliBossController::FireRocket(ParticleEffect& launcher, Vec3 spot) const {
    RootManager::audioManager->PlayGunShotSound("Rocket");
    launcher.Play();
    Node& rocket = Ordnance::SpawnRocket(launcher.node());
    // Holds all that the arrival needs, so the callback does not use the boss, which may be gone
    // by then.
    const Ordnance::Blast blast{actor, rocketExplosionRadius, explosiveDamagePercentage};
    Ordnance::Fly(rocket, tween::Move(rocket, spot, rocketsTravelSpeed), [blast, spot] { blast.At(spot); });
}
