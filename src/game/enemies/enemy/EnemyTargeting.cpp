/*
 * Picks the actor that an enemy goes for, tests whether it can be seen, and turns the enemy toward
 * it. Bosses take the player straight away. The rest search again after a short random wait while
 * they hold a target, and on every call while they hold none. Enemies on the player's side keep a
 * target until it is lost, while hostile ones weigh the player against the player's pets each
 * time. FindNearestIn serves both kinds, and the result is handed on to the weapon.
 */
#include "engine/physics/Physics.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAttacker.h"
#include "game/combat/CharMovement.h"
#include "game/combat/Player.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/TolmoExtensions.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/world/WorldController.h"

using TolmoExtensions::DistanceMagnitude;

namespace {

constexpr float shortestRetargetDelay = 0.15f;
constexpr float longestRetargetDelay = 0.2f;
// The query reaches this much beyond rangedFovDistance; FindNearestIn then makes the exact cut at
// SightRange.
constexpr float petSearchMargin = 1;
constexpr int mostPetCandidates = 30;
/// Walls are lower than a man's eyes and higher than a zombie's.
constexpr float zombieEyeHeight = 0.1f;
constexpr float humanEyeHeight = 1.8f;

bool CanBeFought(const Enemy& enemy) {
    return !enemy.isDead() && enemy.IsTargetable() && !enemy.IsNonEnemyHittable();
}

}  // namespace

float Enemy::SightRange() const {
    return CanAttackFromFarAway() ? rangedFovDistance : fovDistance;
}

void Enemy::UpdateTarget() {
    // Bosses return before the wait and the weapon's currentTarget are touched.
    if (isBoss || isInGameBoss) {
        target = Gameplay().player->actor;
        return;
    }
    if (target) {
        if (isDistanceCheckOnCd) return;
        HoldFlag(isDistanceCheckOnCd, Rng().Range(shortestRetargetDelay, longestRetargetDelay));
    }
    if (isOnPlayerSide()) {
        UpdatePetTarget();
    } else {
        // The player is the fallback at whatever distance, so a hostile enemy has a target after
        // this.
        target = FindNearestIn(Gameplay().playerPets, true);
    }
    if (::Weapon* weapon = Weapon()) weapon->currentTarget = target;
}

void Enemy::UpdatePetTarget() {
    const Vec3 position = node().Position();
    // Distance loses a target just for static pets; others hold on until it is gone or dead.
    const bool isLost = !target || target->isDead() ||
                        (isStaticPet && Distance(position, target->node().Position()) > rangedFovDistance);
    if (!isLost) return;

    std::vector<Ref<CharActor>> candidates;
    for (const Ref<Enemy>& enemy :
         WorldController::EnemiesAround(position, rangedFovDistance + petSearchMargin, mostPetCandidates)) {
        candidates.push_back(enemy->actor);
    }
    target = FindNearestIn(candidates, false);

    const Ref<Enemy> playersTarget = Gameplay().player->attacker->currentTarget;
    // A pet with nothing in range helps with the player's target, however far off that is.
    if (!target && isPet && playersTarget) target = playersTarget->actor;
}

CharActor* Enemy::FindNearestIn(std::span<const Ref<CharActor>> targets, bool includePlayer) const {
    const Vec3 position = node().Position();
    CharActor* nearest = nullptr;
    // Starting at the squared range lets one comparison reject both the far and the farther. With
    // a range of 10 it starts at 100; a candidate at 8 lowers it to 64, and one at 9, with 81, is
    // skipped.
    float least = SightRange() * SightRange();
    for (const Ref<CharActor>& candidate : targets) {
        if (!candidate || !CanBeFought(*candidate->enemy)) continue;
        const float squared = DistanceMagnitude(position, candidate->node().Position());
        if (squared >= least) continue;
        nearest = candidate.Get();
        least = squared;
    }
    if (!includePlayer) return nearest;

    CharActor& player = *Gameplay().player->actor;
    // On equal distance the pet is kept, since the player must be strictly nearer.
    return !nearest || DistanceMagnitude(position, player.node().Position()) < least ? &player : nearest;
}

bool Enemy::CanSeeTarget(Ref<CharActor> other, bool includeDirection) const {
    if (!other) return false;
    const Vec3 way = other->node().Position() - node().Position();
    if (!isBoss && !isInGameBoss) {
        if (Length(way) > SightRange()) return false;
        // Within range, static pets skip both the angle and the obstacle test.
        if (isStaticPet) return true;
        if (includeDirection && Angle(node().Forward(), way) > fovAngle) return false;
    }
    // The ray starts at eye height but keeps the slope between the two nodes, so it runs level
    // when both stand equally high.
    const Vec3 eye = WithY(actor->centerPosition->Position(), isZombie() ? zombieEyeHeight : humanEyeHeight);
    return !Physics::Raycast({eye, way}, Length(way), Layer::Obstacle);
}

void Enemy::RotateTowardsTarget() {
    if (target) Face(target->node().Position());
}

// The turn is immediate and about the up axis alone. Movement gets the same heading, so the two
// agree.
void Enemy::Face(Vec3 point) {
    const float heading = HeadingOf(point - node().Position());
    node().SetRotation(AngleAxis(heading, axis::up));
    if (movement) movement->attackRotation = heading;
}
