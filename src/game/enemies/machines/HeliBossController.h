#pragma once

#include "game/enemies/machines/MachineBoss.h"

class Bullet;
class LineRenderer;
class ParticleEffect;

/// Strafes twice at ground level with its guns firing, then climbs out of reach and fires rockets at marked spots. Its
/// flight and its weapons each have a source file. Times are seconds, also where they are named speeds; a percentage
/// is a share of the victim's maximum hit points.
class HeliBossController : public MachineBoss {
public:
    enum class HeliState { Grounded, Airborne };

    HeliState posState = HeliState::Grounded;
    /// The body, which rolls, pitches and turns. Its tail is toward +z.
    Ref<Node> rotateTransform;
    float sideLimit = 4;
    float flightLimit = 4.5f;
    /// Of each strafe, climb and return.
    float movementSpeed = 1.75f;
    float tiltAngle = 18;

    /// Whether the rotor's wind bends the `propWindEffect` plants, about their own x.
    bool usingWind = false;
    std::vector<Ref<Node>> propWindEffect;
    float windCdDuration = 0.15f;

    std::vector<Ref<ParticleEffect>> sideMachineGunsVfx;
    /// Shows the lanes of the machine guns while they are low enough to hit.
    Ref<Node> sideMachineGunsSights;
    float sideMachineGunsAttackInterval = 3.5f;
    float sideMachineGunsAttackSpeed = 0.05f;
    int sideMachineGunsAttackCount = 15;
    /// The front gun's shells do twice this.
    float bulletDamagePercentage = 0.035f;

    Ref<Node> frontGunTransform;
    Ref<ParticleEffect> frontGunVfx;
    Ref<LineRenderer> frontGunLineRenderer;
    float frontGunTargetDuration = 0.75f;
    float frontGunAttackSpeed = 0.2f;
    int frontGunAttackCount = 5;
    /// From the start of aiming.
    float frontGunCdDuration = 2.5f;

    std::vector<Ref<ParticleEffect>> sideRocketsVfx;
    float rocketAttackStartDelay = 1;
    float timeBetweenRocketAttacks = 1;
    int rocketAttacksCountDuringAirbornePhase = 2;
    int rocketsMissileCount = 6;
    float rocketsAttackSpeed = 0.125f;
    float rocketsTargetingDuration = 1.5f;
    float rocketsTravelSpeed = 0.125f;
    float rocketExplosionRadius = 1.3f;
    float explosiveDamagePercentage = 0.25f;

private:
    void Started() override;
    void Updated() override;
    Routine Fight() override;
    void ShutDown() override;

    // Flight

    Routine GroundPhase(bool startMovingToLeft);
    Routine AirbornePhase();
    Routine MoveToStartPosition();
    void Tilt(std::initializer_list<Vec3> angles) const;
    void ShouldRotateTowardsPlayer() const;
    void PropWindEffects();

    // Weapons

    Bullet& Shoot(ParticleEffect& gun, Quat direction, float damagePercentage) const;
    void TryStartFiringMachineGuns();
    void FireMachineGuns() const;
    void MaybeStartFrontGun();
    Routine FrontGunBurst();
    void FrontGunTargeting() const;
    void FireFrontGun() const;
    /// From the first marker to the end of the last.
    float RocketAttackDuration() const;
    void StartRocketAttack();
    void TargetAndFireRocket(int index);
    void FireRocket(ParticleEffect& launcher, Vec3 spot) const;

    Vec3 startPosCache;
    bool heliRotateTowardsPlayer = false;
    bool windOnCd = false;
    bool sideMachineGunsOnCd = false;
    bool frontGunRotateTowardsPlayer = false;
    bool frontGunFiring = false;
    bool frontGunOnCd = false;
};
