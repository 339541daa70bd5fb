#pragma once

#include "engine/math/Color.h"
#include "game/enemies/machines/MachineBoss.h"

class ModelRenderer;
class ParticleEffect;
class SpriteRenderer;

/// Slides on a rail along x, and in turn lobs incendiaries, rains rockets and sweeps the arena twice with its lasers.
/// Times are seconds; a percentage is a share of the victim's maximum hit points.
class DefenseSystemBossController : public MachineBoss {
public:
    enum class PhaseState { RocketRain, Sentry, Transition, Laser };

    PhaseState phaseState = PhaseState::Sentry;
    float transitionDuration = 1;
    /// The assembly that carries the incendiary and rocket launchers.
    Ref<Node> launchersTransform;

    int incendiaryAttackCount = 3;
    float incendiaryTimeBetweenAttacks = 1.25f;
    /// Paces the slide and the recoil of a launch.
    float incendiaryAttackSpeed = 0.85f;
    float incendiaryTargetOffsetRandom = 3;
    float incendiaryRadius = 1.9f;
    float incendiaryTargetingDuration = 1.35f;
    std::vector<Ref<ParticleEffect>> incendiaryLaunchers;
    Ref<Node> incendiaryKnockBack;

    // The assembly's local pose during the rocket rain, and its local angles otherwise.
    Vec3 launchersRocketRainState{0, 2, 0};
    Vec3 launchersRocketRainStateAngle{-80, 0, 0};
    Vec3 launchersDefaultStateAngle{0, 0, 0};
    /// From each side.
    int rocketCountPerLaunch = 2;
    int rocketAttackRepeatPerPhase = 3;
    float rocketTimeBetweenAttacks = 1.5f;
    float rocketsFiringDelay = 0.15f;
    float rocketTargetingDuration = 0.85f;
    float rocketExplosionRadius = 1.8f;
    float rocketTargetOffsetRandom = 2;
    float explosiveDamagePercentage = 0.2f;
    Ref<ParticleEffect> launcherVfx;
    /// The last of each side is never used.
    std::vector<Ref<ParticleEffect>> launchPointsLeft, launchPointsRight;

    /// A pass starts this far to one side, and ends `laserSweepDistance` to the other.
    float sideLimit = 4;
    float laserSweepDistance = 2.5f;
    /// The time of each slide.
    float sideMovementSpeed = 1;
    float laserGrowDuration = 0.35f;
    float laserDamagePercentage = 0.1f;
    /// They grow along z, and each has a `Laser` below it.
    std::vector<Ref<Node>> Lasers;
    /// What glows during a pass.
    std::vector<Ref<ModelRenderer>> emission;
    /// It lies beside the boss in the level, so that it does not slide along.
    Ref<SpriteRenderer> laserGroundDangerZone;

private:
    void Started() override;
    void Updated() override;
    Routine Fight() override;
    void ShutDown() override;

    void MoveLaunchers(Vec3 position, Vec3 angles) const;

    Routine CannonPhase();
    void LaunchIncendiaries();

    Routine RocketRainPhase();
    void FireRockets();
    void LaunchRocketFrom(ParticleEffect& point) const;

    Routine LaserPhase(bool startMovingToLeft);
    void MarkSweep(float side) const;
    void Glow(Color color) const;
    void ExtendLasers() const;
    void HideLasers() const;

    Vec3 launchersPosCache;
    Vec3 bodyPosCache;
};
