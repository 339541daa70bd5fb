/*
 * Flies an arrow along a curved path to the nearest enemy and through it, again and again until
 * its time is up. SearchIfNecessary runs at creation and each frame, and plans a new flight only
 * when there is no living target. Leave ends the arrow, either when the time has passed or when a
 * search finds nobody.
 */
#include "game/combat/projectiles/HomingArrowController.h"

#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/core/TolmoExtensions.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float leaveSeconds = 0.2f;
constexpr float leaveScale = 0.01f;

// Where its waypoints lie, from the target's center.
constexpr float swingDistance = 3;
constexpr float lowestSwing = -1;
constexpr float highestSwing = 2;

constexpr float leastOvershoot = 1.25f;
constexpr float mostOvershoot = 1.5f;

}  // namespace

void HomingArrowController::OnCreate() {
    SearchIfNecessary();
    if (target) {
        CallAfter(*this, [this] { Leave(); }, arrowDuration);
    } else {
        // The flag keeps OnFrame from doing anything should it still run before the node is gone.
        isLeaving = true;
        Destroy(node());
    }
}

void HomingArrowController::OnFrame() {
    if (!Gameplay().IsInGame() || isLeaving) return;
    SearchIfNecessary();
    FaceMotion();
    if (!target) Leave();
}

CharActor* HomingArrowController::NearestEnemy() const {
    CharActor* nearest = nullptr;
    float least = infinity;
    for (const Ref<CharActor>& actor : Gameplay().enemies) {
        // Enemies that are immune or not to be hit are left out before distance counts, so they
        // cannot hide a valid one farther away.
        if (!actor || actor->enemy->IsImmuneToSpecialAttacks() || actor->enemy->IsNonEnemyHittable()) continue;
        const auto distance = DistanceInReach(*actor, maxDistance);
        if (distance && *distance < least) {
            least = *distance;
            nearest = actor.Get();
        }
    }
    return nearest;
}

void HomingArrowController::SearchIfNecessary() {
    if (HasLivingTarget()) return;
    // The old flight must stop first, or its completion could strike in the middle of the new
    // path.
    flight.Kill();
    target = NearestEnemy();
    if (!target) return;

    // There is at least one waypoint, so the arrow swings out beside the target before it strikes.
    std::vector<Vec3> waypoints(Rng().Range(1, 2));
    for (Vec3& waypoint : waypoints) waypoint = PointBesideTarget(swingDistance, lowestSwing, highestSwing);
    flight = tween::Path(node(), std::move(waypoints), speed).BySpeed().OnComplete([this] {
        StrikeThrough(Rng().Range(leastOvershoot, mostOvershoot));
    });
}

void HomingArrowController::Leave() {
    // Both the timer and OnFrame can get here; only the first call starts the shrinking and the
    // destruction that follows.
    if (std::exchange(isLeaving, true)) return;
    tween::Scale(node(), leaveScale, leaveSeconds).OnComplete([this] { Destroy(node()); });
}
