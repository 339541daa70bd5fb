/*
 * Moves the helicopter boss and decides which way its parts face. Fight repeats two mirrored
 * ground sweeps and one flight with rocket attacks, and each phase ends back at the start
 * position. The position moves are tweens followed by waits of equal length, so a phase goes on
 * only when its move is over. Meanwhile the phases set flags and posState, and Updated reads them
 * each frame to turn the gun and the body and to hold back the machine guns.
 */
#include "engine/render/sprites/LineRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "game/enemies/machines/HeliBossController.h"

using tween::Axis;

namespace {

constexpr float bodyTurnRate = 2.25f;
constexpr float frontGunTurnRate = 8;
constexpr Vec3 parkedFrontGun{0, -270, 0};
constexpr float parkingSeconds = 0.75f;
/// Higher up, the machine guns fire over the player's head.
constexpr float highestDangerousFlight = 1.5f;

constexpr float windFalloffPerMeter = 1.35f;
constexpr float windReach = 12;
constexpr float weakestGust = 60;
constexpr float strongestGust = 100;
constexpr float shortestGustSeconds = 0.05f;

}  // namespace

void HeliBossController::Started() {
    // Must be cached before the fight moves the node: the sweeps are measured from this point and
    // every phase returns to it.
    startPosCache = node().LocalPosition();
    Start(RunEngine("Heli"));
    MachineBoss::Started();
}

void HeliBossController::Updated() {
    sideMachineGunsSights->SetActive(node().Position().y < highestDangerousFlight);
    if (delayBeforeStart) return;
    PropWindEffects();
    if (frontGunFiring) FrontGunTargeting();
    ShouldRotateTowardsPlayer();
    TryStartFiringMachineGuns();
}

Routine HeliBossController::Fight() {
    while (true) {
        const bool startMovingToLeft = Happens(0.5f);
        co_await GroundPhase(startMovingToLeft);
        MaybeStartFrontGun();
        co_await GroundPhase(!startMovingToLeft);
        co_await AirbornePhase();
    }
}

Routine HeliBossController::GroundPhase(bool startMovingToLeft) {
    const float side = startMovingToLeft ? 1 : -1;
    const Vec3 roll(0, 0, -side * tiltAngle);
    frontGunRotateTowardsPlayer = true;
    Tilt({roll, -roll});
    // With side 1 and a sideLimit of 4 it goes to x + 4, then to x - 4. The second leg is twice as
    // long in the same time, so it is flown twice as fast.
    for (const float offset : {side * sideLimit, -side * sideLimit}) {
        tween::LocalMove(node(), Axis::X, startPosCache.x + offset, movementSpeed);
        co_await Seconds(movementSpeed);
        MaybeStartFrontGun();
    }
    co_await MoveToStartPosition();
}

Routine HeliBossController::AirbornePhase() {
    frontGunRotateTowardsPlayer = false;
    tween::LocalRotate(frontGunTransform, parkedFrontGun, parkingSeconds);
    Tilt({Vec3(tiltAngle, 0, 0)});
    tween::LocalMove(node(), Axis::Y, flightLimit, movementSpeed);
    co_await Seconds(movementSpeed);

    // Set only after the climb, so the machine guns may still start a burst on the way up.
    posState = HeliState::Airborne;
    heliRotateTowardsPlayer = true;
    co_await Seconds(rocketAttackStartDelay);
    const auto attacks = static_cast<float>(rocketAttacksCountDuringAirbornePhase);
    const float period = timeBetweenRocketAttacks + RocketAttackDuration();
    // With a period of 6 seconds, three attacks start at 0, 6 and 12.
    for (int i = 0; i < rocketAttacksCountDuringAirbornePhase; ++i) {
        Later(period * static_cast<float>(i), [this] { StartRocketAttack(); });
    }
    co_await Seconds(period * attacks - timeBetweenRocketAttacks * (attacks - 1));
    co_await MoveToStartPosition();
}

Routine HeliBossController::MoveToStartPosition() {
    // Ends the turning in Updated, which would overwrite the rotation that the levelling tween
    // writes.
    heliRotateTowardsPlayer = false;
    tween::Kill(rotateTransform);
    tween::LocalRotate(rotateTransform, {}, movementSpeed);
    tween::Kill(node());
    tween::LocalMove(node(), startPosCache, movementSpeed);
    co_await Seconds(movementSpeed);
    posState = HeliState::Grounded;
}

/// Leans each way in turn and back again, in the time of one move each.
void HeliBossController::Tilt(std::initializer_list<Vec3> angles) const {
    const tween::Sequence leans(rotateTransform);
    for (const Vec3& lean : angles) {
        leans.Append(tween::LocalRotate(rotateTransform, lean, movementSpeed / 2))
            .Append(tween::LocalRotate(rotateTransform, {}, movementSpeed / 2));
    }
}

void HeliBossController::ShouldRotateTowardsPlayer() const {
    const float heading = HeadingToPlayer();
    if (frontGunRotateTowardsPlayer && !frontGunFiring) TurnTowards(*frontGunTransform, heading, frontGunTurnRate);
    // The body's forward axis points away from its nose: for a player at heading 90 it turns to
    // 270.
    if (heliRotateTowardsPlayer) TurnTowards(*rotateTransform, heading + 180, bodyTurnRate);
}

void HeliBossController::PropWindEffects() {
    if (!usingWind || windOnCd) return;
    HoldFlag(windOnCd, windCdDuration);
    const Vec3 rotor = node().Position();
    for (const Ref<Node>& plant : propWindEffect) {
        const float distance = std::clamp(Distance(plant->Position(), rotor), 1.0f, windReach);
        // At 1 meter or less the bend is about 44 to 74 degrees, at 12 meters or more about 1.6 to
        // 2.7.
        const float bend = CosmeticRng().Range(weakestGust, strongestGust) / std::pow(windFalloffPerMeter, distance);
        Vec3 angles = plant->LocalEuler();
        angles.x = plant->Position().x > rotor.x ? bend : -bend;
        tween::LocalRotate(plant, angles, CosmeticRng().Range(shortestGustSeconds, windCdDuration)).Eased(Ease::Linear);
    }
}

// MachineBoss::Die stops the routines before it calls this, so a front gun burst cut short cannot
// hide its own aiming line.
void HeliBossController::ShutDown() {
    frontGunLineRenderer->SetEnabled(false);
    sideMachineGunsSights->SetActive(false);
}
