#pragma once

#include "engine/tween/TweenHandle.h"
#include "game/enemies/bosses/Boss.h"

/// A fan of shots that sweeps from a boss's right through its front to its left.
struct FrontalArc {
    /// The name of an effect template with an `EnemyProjectile`.
    std::string_view projectile;
    int count = 0;
    /// Above the boss's center.
    float startLift = 0;
    float range = 0;
    /// Above the boss's feet.
    float targetLift = 0;
    float flightSeconds = 0;
    /// How long a shot stays where it has arrived.
    float lingerSeconds = 0;
};

/// A boss that has projectiles. They belong to the world, so they work after it is gone.
class ShootingBoss : public Boss {
public:
    /// The rhythms in which the shots of its last two volleys set off.
    std::vector<int> lastTwoPatterns;

protected:
    /// A shot that hurts the first of the player's side that it touches, on its way at an even speed.
    Tween Shoot(std::string_view projectile, Vec3 from, Vec3 to, float seconds, float lingerSeconds = 0);
    /// One shot of a fan or ring, `degrees` from `right` toward the front.
    Tween ShootOutward(const FrontalArc& arc, Vec3 right, float degrees);
    /// One shot a frame.
    Routine LaunchArc(FrontalArc arc);
    /// Neither of the last two.
    int DrawPattern();
};
