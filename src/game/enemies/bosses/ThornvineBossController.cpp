/*
 * Fires three kinds of volleys. The aimed one is a series in which each shot replays the same
 * animation, with `attackCounter` carrying the progress between the hooks. The arc comes from the
 * inherited `LaunchArc`, while the rings are built here from single outward shots. Each kind
 * finishes through `EndVolley`.
 */
#include "game/enemies/bosses/ThornvineBossController.h"

#include "engine/anim/EasedTurn.h"
#include "game/combat/Player.h"
#include "game/core/services/AudioManager.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr int anyDistance = 50;
constexpr BossSpecialAttackSettings aimed{.specialAttackIndex = 0, .maxDistance = anyDistance};
constexpr BossSpecialAttackSettings arc{.specialAttackIndex = 1, .maxDistance = anyDistance};
constexpr BossSpecialAttackSettings rings{.specialAttackIndex = 2, .maxDistance = anyDistance};

constexpr std::string_view thorn = "ThornVineProjectile";
constexpr float thornRange = 20;
constexpr int aimedShots = 3;
constexpr float secondsBetweenAimedShots = 0.1f;
constexpr int ringCount = 3;
constexpr int shotsInRing = 18;
constexpr float degreesBetweenShots = 360.0f / shotsInRing;
constexpr float degreesBetweenRings = 10;
constexpr float secondsBetweenRings = 0.5f;

}  // namespace

void ThornvineBossController::Awaked() {
    Boss::Awaked();
    specialAttackSettings = {aimed, arc, rings};
}

void ThornvineBossController::Attack01_OnStart() {
    isSpecialAttackAnimActive = isCustomAttackInProgress = isCustomAttackWithRotation = true;
    // The hook runs again for every shot of a series, so the counter is filled only when the
    // previous series has run out.
    if (attackCounter == 0) attackCounter = aimedShots;
}

// The flight time is fixed, 2 seconds by default, so a shot is faster the farther away the player
// is. It does not follow the player after launch.
void ThornvineBossController::Attack01_OnExecute() {
    // It aims with the body, which faces the player at once, whatever turn its figure is still drawn in.
    Shoot(thorn, EasedTurn::InLine(*bulletSpawnPoint), Gameplay().player->node().Position(), attackDuration / 2);
}

void ThornvineBossController::Attack01_OnEnd() {
    // The counter goes from 3 to 2, 1 and 0: two more shots are set up, then the series ends.
    // Until then the rotation flag stays on, so it keeps turning between shots.
    if (--attackCounter > 0) {
        Start(AimAgain());
    } else {
        isCustomAttackInProgress = isCustomAttackWithRotation = false;
        EndVolley();
    }
}

Routine ThornvineBossController::AimAgain() {
    ForcePlayAnim(BossAnim::Idle);
    co_await Seconds(secondsBetweenAimedShots);
    ForcePlayAnim(BossAnim::Attack01);
}

void ThornvineBossController::Attack02_OnExecute() {
    Start(LaunchArc({.projectile = thorn, .count = 20, .range = thornRange, .flightSeconds = attackDuration * 2}));
}

Routine ThornvineBossController::LaunchRings() {
    const Vec3 right = node().Right();
    // Has no count, because only `LaunchArc` reads it and the loops below do their own counting.
    const FrontalArc flight{.projectile = thorn, .range = thornRange, .flightSeconds = attackDuration};
    // Rings have no rhythm, but they use one up.
    DrawPattern();
    float degrees = 0;
    // The angle runs on through all the rings. One ring adds 18 times 20, a full turn, and 10
    // more, so the second starts at 370 degrees, which is 10, and its shots fall midway between
    // those of the first.
    for (int ring = 0; ring < ringCount; ++ring, degrees += degreesBetweenRings) {
        RootManager::audioManager->PlaySfx("BossVolley");
        for (int shot = 0; shot < shotsInRing; ++shot, degrees += degreesBetweenShots) {
            ShootOutward(flight, right, degrees);
            co_await NextFrame();
        }
        co_await Seconds(secondsBetweenRings);
    }
}

void ThornvineBossController::EndVolley() {
    isSpecialAttackAnimActive = false;
    PlayAnim(BossAnim::Idle);
}
