#pragma once

#include <optional>
#include <vector>

#include "game/base/Turret.h"

/// Strikes the first enemy in line with a gun. All its guns share one cooldown, and their beams show only while they
/// are on the target. A chaining one also strikes a few enemies around it, less and less hard.
class EnergyTypeTurret : public Turret {
public:
    using Turret::Turret;

private:
    void Updated() override;
    /// Its beams go dark, so that none shines on at what it struck last.
    void HoldFire() override;

    void FindExtraTargets();
    void TryShoot();
    /// Where the beam ends, if it is to be shown.
    std::optional<Vec3> TryHitFrom(const Node& muzzle);
    void Strike(Enemy& struck);
    void HitSoon(Enemy& victim, int placeInChain);
    /// Lands the hits of the oldest strike that is still on its way.
    void LandStrike();

    void EnableRenderPositionsFor(const TurretGun& gun, Vec3 farestPos);
    /// Adds a jagged leg to the path, from that point on.
    void AddLightning(Vec3 from, Vec3 to);

    /// Seconds since the last strike; none when it is ready.
    std::optional<float> attackCounter = 0;
    std::vector<Ref<Enemy>> extraTargets;
    struct DelayedHit {
        Ref<CharActor> victim;
        float damage = 0;
        bool endsStrike = false;
    };
    /// Of the strikes on their way, oldest first. Kept here, so that one delayed call with no more than `this` lands a
    /// whole strike and a strike allocates nothing.
    std::vector<DelayedHit> hitsOnTheirWay;
    /// Of the beam being drawn.
    std::vector<Vec3> path;
};
