/*
 * Plays a shot's flash, shake and recoil, and moves on to the next muzzle.
 */
#include "game/base/turrets/TurretGun.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kickSeconds = 0.2f;
constexpr float shakeStrength = 0.0072f;

}  // namespace

void TurretGun::OnCreate() {
    muzzleActiveIndex = Rng().Index(muzzles.size());
}

void TurretGun::ShowShot() {
    flash->Play();
    ShakeWithHit();
    tween::Kill(barrel);
    tween::LocalMove(barrel, tween::Axis::Z, 0, kickSeconds).From(-recoil);
    // Callers must read Muzzle() before this step. After the last muzzle comes the first.
    muzzleActiveIndex = (muzzleActiveIndex + 1) % muzzles.size();
}

void TurretGun::ShakeWithHit() const {
    // Ends a running shake at its rest position, so that rapid shots don't shift the gun.
    tween::Complete(node());
    tween::ShakePosition(node(), shakeStrength, kickSeconds, {.vibrato = 20});
}
