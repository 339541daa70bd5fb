/*
 * Creates the shots of bosses and sends them on their way with tweens. `LaunchArc` draws a rhythm,
 * then has `ShootOutward` work out the path of each shot, which `Shoot` creates and moves. The
 * tween is passed back up, so a caller can still change its easing or delay it.
 */
#include "game/enemies/bosses/ShootingBoss.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/combat/projectiles/EnemyProjectile.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float arcDegrees = 180;
constexpr float startDistance = 2;
constexpr std::size_t patternsRemembered = 2;

/// The seconds for which shot `i` of an arc waits before it moves.
constexpr auto delayPatterns = std::to_array<float (*)(int i)>({
    [](int i) { return i % 2 == 0 ? 1.0f : 0.0f; },
    [](int i) { return i % 3 == 0 ? 0.0f : 1.0f; },
    [](int i) { return std::sin(glm::radians(30.0f * static_cast<float>(i))) + 1; },
    [](int i) { return static_cast<float>(i % 3) * 0.5f; },
    [](int) { return Rng().Range(0.0f, 1.5f); },
    [](int i) { return static_cast<float>(i) * 0.1f; },
    [](int) { return 0.0f; },
});

}  // namespace

Tween ShootingBoss::Shoot(std::string_view projectile, Vec3 from, Vec3 to, float seconds, float lingerSeconds) {
    Node& shot = Instantiate(Gameplay().vfxs[projectile], {Gameplay().world.Get(), from, LookRotation(to - from)});
    // The player's hit points may change while it flies, and its boss may be gone when it lands.
    shot.Get<EnemyProjectile>().LaunchProjectile(
        [owner = actor, share = UnarmedShare()](CharActor& victim, Node& source) {
            victim.GetHit(OfPlayersHp(share), {.hitOwner = owner, .hittingObject = source});
        });
    return tween::Move(shot, to, seconds).Eased(Ease::Linear).OnComplete([&shot, lingerSeconds] {
        Destroy(shot, lingerSeconds);
    });
}

Tween ShootingBoss::ShootOutward(const FrontalArc& arc, Vec3 right, float degrees) {
    // The minus sign turns from the right toward the front: 0 degrees is right, 90 straight ahead
    // and 180 left.
    const Vec3 direction = AngleAxis(-degrees, axis::up) * right;
    const Vec3 from = actor->centerPosition->Position() + direction * startDistance + axis::up * arc.startLift;
    // The range counts from the boss, not from the shot's start 2 away from it. With a range of 20
    // a shot covers about 18.
    const Vec3 to = node().Position() + direction * arc.range + axis::up * arc.targetLift;
    return Shoot(arc.projectile, from, to, arc.flightSeconds, arc.lingerSeconds);
}

Routine ShootingBoss::LaunchArc(FrontalArc arc) {
    // Read once, so the fan keeps its direction if the boss turns while the shots appear.
    const Vec3 right = node().Right();
    const auto delayOf = delayPatterns.at(DrawPattern());
    for (int i = 0; i < arc.count; ++i) {
        // Ten shots stand 18 degrees apart, from 0 to 162. Dividing by the count means that 180
        // itself is not reached.
        const float degrees = arcDegrees * static_cast<float>(i) / static_cast<float>(arc.count);
        // Replaces the even pace set by `Shoot`. A delayed shot already exists and waits at its
        // start.
        ShootOutward(arc, right, degrees).Eased(Ease::InSine).Delay(delayOf(i));
        co_await NextFrame();
    }
}

// Draws again until the result is not among the remembered ones. With seven patterns and two
// remembered, at least five are always free, so the loop can end. There must stay more patterns
// than are remembered.
int ShootingBoss::DrawPattern() {
    int pattern = 0;
    do {
        pattern = static_cast<int>(Rng().Index(delayPatterns.size()));
    } while (std::ranges::count(lastTwoPatterns, pattern) > 0);
    lastTwoPatterns.push_back(pattern);
    if (lastTwoPatterns.size() > patternsRemembered) lastTwoPatterns.erase(lastTwoPatterns.begin());
    return pattern;
}
