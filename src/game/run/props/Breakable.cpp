/*
 * Gives shootable props one way to die and one way to shake, on top of `Enemy`.
 */
#include "game/run/props/Breakable.h"

#include "engine/tween/Tween.h"
#include "game/core/RootManager.h"
#include "game/core/services/AudioManager.h"

namespace {

constexpr float rattleSeconds = 0.15f;
constexpr float crashVolume = 2.5f;

}  // namespace

void Breakable::Die(bool isFromExplosion, bool isFromDeletion, bool) {
    if (isDead()) return;
    // Runs before `Broken`, so a subclass's hook acts on a prop whose death `Enemy` has already
    // handled.
    Enemy::Die(isFromExplosion, isFromDeletion, false);
    Broken();
}

void Breakable::Rattle() {
    RootManager::audioManager->PlayGunShotSound("CrateHit");
    // The tweens of a broken one sink it into the ground, and must run their course.
    if (isDead()) return;
    // Finishes a shake still under way, so that the new one starts from the resting pose and quick
    // hits do not add up to a drift.
    tween::Complete(node());
    tween::ShakePosition(node(), 0.06f, rattleSeconds, {.vibrato = 35});
    tween::ShakeRotation(node(), 5, rattleSeconds, {.vibrato = 25});
    tween::ShakeScale(node(), 0.2f, rattleSeconds, {.vibrato = 25});
}

void Breakable::PlayCrash() {
    RootManager::audioManager->PlayGunShotSound("CrateHit", crashVolume);
}
