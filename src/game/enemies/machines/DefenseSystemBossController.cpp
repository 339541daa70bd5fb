/*
 * Runs the boss's fight as an endless routine: incendiaries, then rocket rain, then two laser
 * passes from opposite sides. Each phase starts tweens, which run on their own, and waits out
 * their duration before the next step, so the waits and the tween times must be changed together.
 * Moves are measured from the poses stored in Started, so errors don't add up from round to round.
 * phaseState tells Updated when it may turn the launchers. Each rocket's warning and flight share
 * one spot and one duration, so the warning ends as the rocket lands.
 */
#include "game/enemies/machines/DefenseSystemBossController.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/combat/Player.h"
#include "game/combat/projectiles/Laser.h"
#include "game/core/services/AudioManager.h"
#include "game/enemies/machines/Ordnance.h"
#include "game/run/GameplayManager.h"

using tween::Axis;

namespace {

constexpr float launcherTurnRate = 2.25f;
/// After the last incendiary, and between the lasers' growing and their sweep.
constexpr float shortPause = 0.1f;

constexpr float incendiaryArcHeight = 2.3f;
// The fire burns this long at full size and then shrinks, so it lasts 4 seconds in all.
constexpr float fireSeconds = 3;
constexpr float fireShrinkSeconds = 1;

constexpr float rocketArcHeight = 100;
constexpr float rocketScale = 1.5f;
constexpr float salvoRecoil = 0.5f;

constexpr float markerOffset = 1.25f;
constexpr float markerAlpha = 0.3f;
/// Red 25 times as strong as its green and blue. The picture is no brighter than white, so the red is at 1.
constexpr Color laserGlow{1, 0.04f, 0.04f, 1};

/// It is as large as its warning was.
void StartFire(Vec3 spot, float radius) {
    RootManager::audioManager->PlaySfx("MolotovCrash");
    Node& field = Gameplay().Spawn("FireField", spot);
    // The diameter over the collider's width: a radius of 1.9 on a collider 4 wide gives 3.8 / 4 =
    // 0.95.
    field.SetLocalScale(2 * radius / field.Get<Collider>().Shape().size.x);
    tween::Scale(field, 0.01f, fireShrinkSeconds).Delay(fireSeconds).OnComplete([&field] { Destroy(field); });
}

}  // namespace

void DefenseSystemBossController::Started() {
    // Both poses are stored before the base's Started runs, so nothing it sets going can shift
    // them first.
    launchersPosCache = launchersTransform->LocalPosition();
    bodyPosCache = node().LocalPosition();
    MachineBoss::Started();
}

void DefenseSystemBossController::Updated() {
    // In the other phases a tween sets the launchers' rotation, and turning them here as well
    // would work against it.
    if (delayBeforeStart || phaseState != PhaseState::Sentry) return;
    TurnTowards(*launchersTransform, HeadingToPlayer(), launcherTurnRate);
}

Routine DefenseSystemBossController::Fight() {
    while (true) {
        co_await CannonPhase();
        co_await RocketRainPhase();
        // Set once for both passes, as LaserPhase leaves phaseState alone.
        phaseState = PhaseState::Laser;
        const bool startMovingToLeft = Happens(0.5f);
        co_await LaserPhase(startMovingToLeft);
        // The second pass mirrors the first. With the default limits one goes from 4 to -2.5 about
        // the home position, and the other from -4 to 2.5.
        co_await LaserPhase(!startMovingToLeft);
    }
}

// Returns at once; the caller must wait for the move. The laser phase waits sideMovementSpeed
// instead of transitionDuration, and both default to 1.
void DefenseSystemBossController::MoveLaunchers(Vec3 position, Vec3 angles) const {
    tween::LocalMove(launchersTransform, position, transitionDuration).Eased(Ease::InOutQuad);
    tween::LocalRotate(launchersTransform, angles, transitionDuration).Eased(Ease::InOutQuad);
}

Routine DefenseSystemBossController::CannonPhase() {
    phaseState = PhaseState::Transition;
    MoveLaunchers(launchersPosCache, launchersDefaultStateAngle);
    // Brings the body home from where the last laser pass left it.
    tween::LocalMove(node(), bodyPosCache, transitionDuration);
    co_await Seconds(transitionDuration);

    phaseState = PhaseState::Sentry;
    for (int i = 0; i < incendiaryAttackCount; ++i) {
        // While the game is not running a volley is skipped, not put off: the count and the wait
        // go on.
        if (Gameplay().IsInGame()) LaunchIncendiaries();
        co_await Seconds(incendiaryTimeBetweenAttacks);
    }
    // With the defaults, 1.25 + 0.1 matches the flight of 1.35, so the last volley lands as the
    // phase ends.
    co_await Seconds(shortPause);
}

void DefenseSystemBossController::LaunchIncendiaries() {
    RootManager::audioManager->PlaySfx("GranadeShot");
    const float slideSeconds = incendiaryAttackSpeed / 2;
    // The player's x is read at launch, so the boss slides to where the player was then. At the
    // default speed of 0.85 it waits 0.425 seconds and slides for another 0.425.
    tween::Move(node(), Axis::X, Gameplay().player->node().Position().x, slideSeconds).Delay(slideSeconds);
    tween::Sequence(incendiaryKnockBack)
        .Append(tween::LocalMove(incendiaryKnockBack, Axis::Z, -1, incendiaryAttackSpeed / 5))
        .Append(tween::LocalMove(incendiaryKnockBack, Axis::Z, 0, slideSeconds));

    for (const Ref<ParticleEffect>& launcher : incendiaryLaunchers) {
        // Drawn anew for each launcher, so one volley spreads over several spots.
        const Vec3 spot = SpotNearPlayer(incendiaryTargetOffsetRandom);
        Gameplay().SpawnDangerZone(spot, incendiaryTargetingDuration, incendiaryRadius);
        launcher->Play();
        Node& rocket = Ordnance::SpawnRocket(launcher->node());
        const Tween arc = tween::Jump(rocket, spot, incendiaryArcHeight, 1, incendiaryTargetingDuration);
        // The spot and radius are captured by value, because the fire starts long after this loop
        // has moved on.
        Ordnance::Fly(rocket, arc.Eased(Ease::InSine), [spot, radius = incendiaryRadius] { StartFire(spot, radius); });
    }
}

Routine DefenseSystemBossController::RocketRainPhase() {
    phaseState = PhaseState::Transition;
    MoveLaunchers(launchersRocketRainState, launchersRocketRainStateAngle);
    co_await Seconds(transitionDuration);

    phaseState = PhaseState::RocketRain;
    // A short hold once the launchers are up, before the first salvo.
    co_await Seconds(rocketsFiringDelay);
    for (int i = 0; i < rocketAttackRepeatPerPhase; ++i) {
        if (Gameplay().IsInGame()) FireRockets();
        co_await Seconds(rocketTimeBetweenAttacks);
    }
}

void DefenseSystemBossController::FireRockets() {
    // Both steps aim at fixed heights, so salvos can't make the assembly creep: from 2 it drops to
    // 1.5 in 0.1 seconds and bounces back over 0.5.
    tween::Sequence(launchersTransform)
        .Append(tween::LocalMove(launchersTransform, Axis::Y, launchersRocketRainState.y - salvoRecoil, 0.1f))
        .Append(tween::LocalMove(launchersTransform, launchersRocketRainState, 0.5f).Eased(Ease::OutBounce));
    // Two from each side make 4 rockets a salvo, and 12 over the 3 salvos of a phase. Each draws
    // its launch point separately, so one point can fire twice.
    for (int i = 0; i < rocketCountPerLaunch; ++i) {
        for (const auto* points : {&launchPointsLeft, &launchPointsRight}) {
            LaunchRocketFrom(*points->at(Rng().Index(points->size() - 1)));
        }
    }
}

void DefenseSystemBossController::LaunchRocketFrom(ParticleEffect& point) const {
    RootManager::audioManager->PlaySfx("Bip");
    const Vec3 spot = SpotNearPlayer(rocketTargetOffsetRandom);
    Gameplay().SpawnDangerZone(spot, rocketTargetingDuration, rocketExplosionRadius);
    point.Play();
    launcherVfx->Play();
    RootManager::audioManager->PlayGunShotSound("Rocket");

    Node& rocket = Ordnance::SpawnRocket(point.node());
    // Multiplies the scale that the rocket came with, rather than replacing it.
    rocket.SetLocalScale(rocket.LocalScale() * rocketScale);
    const Ordnance::Blast blast{actor, rocketExplosionRadius, explosiveDamagePercentage};
    // The blast and the spot are copied into the callback, which runs at the landing, after this
    // method has returned.
    Ordnance::Fly(rocket, tween::Jump(rocket, spot, rocketArcHeight, 1, rocketTargetingDuration),
                  [blast, spot] { blast.At(spot); });
}

Routine DefenseSystemBossController::LaserPhase(bool startMovingToLeft) {
    // A pass that falls due while the player is dead waits for the revive.
    co_await Until([] { return Gameplay().IsInGame(); });
    // A side of 1 starts the pass at positive x and sweeps toward negative x; -1 does the reverse.
    const float side = startMovingToLeft ? 1 : -1;
    Glow(laserGlow);
    MoveLaunchers(launchersPosCache, launchersDefaultStateAngle);
    MarkSweep(side);
    tween::LocalMove(node(), Axis::X, bodyPosCache.x + side * sideLimit, sideMovementSpeed);
    co_await Seconds(sideMovementSpeed);

    ExtendLasers();
    // The sweep waits until the beams are fully grown, plus a short pause, so they don't lengthen
    // while sliding.
    co_await Seconds(laserGrowDuration + shortPause);
    tween::LocalMove(node(), Axis::X, bodyPosCache.x - side * laserSweepDistance, sideMovementSpeed);
    co_await Seconds(sideMovementSpeed);

    Glow(colors::black);
    for (const Ref<Node>& beam : Lasers) tween::Scale(beam, Axis::Z, 0, laserGrowDuration);
    tween::Fade(laserGroundDangerZone, 0, laserGrowDuration);
    // Hiding must wait for the beams to shrink and the marker to fade, or both would vanish at
    // once.
    co_await Seconds(laserGrowDuration);
    HideLasers();
}

void DefenseSystemBossController::MarkSweep(float side) const {
    Node& marker = laserGroundDangerZone->node();
    marker.SetActive(true);
    const Vec3 position = marker.LocalPosition();
    // Placed from the stored home position, not the current one, as the boss is about to slide.
    // Just x changes.
    marker.SetLocalPosition({bodyPosCache.x + side * markerOffset, position.y, position.z});
    // The fade takes as long as the slide to the starting side, so the marker is at full strength
    // when the beams start to grow.
    tween::Fade(laserGroundDangerZone, markerAlpha, sideMovementSpeed).From(0);
}

void DefenseSystemBossController::Glow(Color color) const {
    for (const Ref<ModelRenderer>& part : emission) {
        // Starts from the present colour, so the same call serves to light the parts and to darken
        // them.
        tween::Value(part, part->material.emission, color, laserGrowDuration,
                     [part](Color glow) { part->material.emission = glow; });
    }
}

void DefenseSystemBossController::ExtendLasers() const {
    for (const Ref<Node>& beam : Lasers) {
        // The beams are still switched off here, so the search has to include inactive nodes.
        Laser& laser = *beam->FindInChildren<Laser>(Search::IncludeInactive);
        laser.owner = actor;
        laser.damagePercentage = laserDamagePercentage;
        tween::Scale(beam, Axis::Z, 1, laserGrowDuration).From(0);
        // Switched on last, when the laser below already has its owner and damage.
        beam->SetActive(true);
    }
    RootManager::audioManager->PlaySfx("LaserSweep");
}

void DefenseSystemBossController::HideLasers() const {
    for (const Ref<Node>& beam : Lasers) beam->SetActive(false);
    laserGroundDangerZone->node().SetActive(false);
}

void DefenseSystemBossController::ShutDown() {
    // A shutdown can cut a pass short before its own HideLasers, so the beams and the marker are
    // switched off here too.
    HideLasers();
    // The glow of a pass stops where it is: the pieces take their charred look with the rest.
    for (const Ref<ModelRenderer>& part : emission) tween::Kill(part);
}
