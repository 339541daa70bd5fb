/*
 * Steers an enemy over the navigation grid towards its target, a wall in its way or, for a pet,
 * its owner. The walking is left to the pathfinder; the paths requested here only serve to judge
 * whether the target can be reached without breaking through. That verdict stays in
 * canReachPlayerDirectly until a later answer changes it, so ChaseTarget acts on the last one
 * known.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/RigidBody.h"
#include "game/base/WallController.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAnimator.h"
#include "game/combat/CharMovement.h"
#include "game/combat/Player.h"
#include "game/core/TolmoExtensions.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float accelerationPerSpeed = 10;
constexpr float slowestAnimation = 0.5f;
constexpr float arrivalTolerance = 0.1f;
/// A way that is longer than the straight line by more than this is no reason to spare the walls.
constexpr float longestDetour = 3;
constexpr float shortestPathDelay = 0.05f;
constexpr float longestPathDelay = 0.3f;

}  // namespace

void Enemy::StopBot() {
    if (rigidbody) rigidbody->Stop();
    if (!pathfinder) return;
    pathfinder->isStopped = true;
    pathfinder->updateRotation = false;
}

// Also turns updatePosition back on, which StopBot never touches but a custom attack switches off.
void Enemy::ResumeBot() {
    // Only the vertical speed is kept, so a fall goes on while the pathfinder takes over the level
    // motion.
    if (rigidbody) rigidbody->SetVelocity(axis::up * rigidbody->Velocity().y);
    if (!pathfinder) return;
    pathfinder->isStopped = false;
    pathfinder->updatePosition = pathfinder->updateRotation = true;
}

void Enemy::StopBotEntirely() {
    StopBot();
    if (rigidbody) rigidbody->SetKinematic(true);
    // Clearing canMove makes CanAct fail, so the following frames go to Rest.
    if (movement) movement->canMove = false;
    if (pathfinder) pathfinder->updatePosition = false;
}

void Enemy::ChaseTarget() {
    RequestPathToTarget();
    if (!canReachPlayerDirectly) {
        if (IsWallInReach()) return AttackDestructible();
        FindNearestDestructibleIfNecessary();
    }
    // With no wall chosen it heads for the target even if that was judged out of reach. A wall's
    // spot is walked up to fully, without a stand-off.
    const bool isForTarget = canReachPlayerDirectly || !activeDestructible;
    const Vec3 destination = isForTarget ? target->node().Position() : targetMovePos;
    WalkTo(destination, isForTarget ? StandOff() : 0);
    movement->MoveTowards(true, HeadingOf(destination - node().Position()), true);
}

void Enemy::RequestPathToTarget() {
    if (isPathCalculationInDelay) return;
    // Raised before the request and let go only a random while after the answer, so one request
    // runs at a time and a crowd's requests spread out.
    isPathCalculationInDelay = true;
    NavGrid& grid = *Gameplay().grid;
    const Vec3 goal = grid.NearestNode(target->node().Position());
    // Kept for JudgePath, which has to compare the path's end with the point asked for and not
    // with where the target has moved since.
    requestedGoal = ToGround(goal);
    grid.RequestPath(*this, node().Position(), goal, [this](const Path& path) {
        JudgePath(path);
        HoldFlag(isPathCalculationInDelay, Rng().Range(shortestPathDelay, longestPathDelay));
    });
}

void Enemy::JudgePath(const Path& path) {
    const float length = path.Length();
    if (length <= 0 || Distance(ToGround(path.points.back()), requestedGoal) > arrivalTolerance) {
        // The wall that it chose earlier is likely not the nearest any more.
        if (canReachPlayerDirectly && !isAttackingToDestructible) ReleaseWall();
        canReachPlayerDirectly = false;
    } else if (target) {
        const float straight = Distance(ToGround(node().Position()), ToGround(target->node().Position()));
        // With a straight line of 6, a path of 8 makes the target directly reachable. A path of 10
        // leaves the flag as it was, so a long detour does not revoke an earlier verdict. In-game
        // bosses accept any detour.
        if (isInGameBoss || std::abs(straight - length) <= longestDetour) canReachPlayerDirectly = true;
    }
}

void Enemy::WalkTo(Vec3 destination, float standOff) {
    const float pace = SpeedMultiplier();
    // Slowed to 0.1, it walks at a tenth of its speed but still animates at half.
    if (animator && animator->animator) animator->animator->speed = std::max(slowestAnimation, pace);
    if (meshAnimator) meshAnimator->speed = std::max(slowestAnimation, pace);

    pathfinder->maxSpeed = movement->moveSpeed * pace;
    // Ten times the speed per second brings it to full pace in a tenth of a second.
    pathfinder->maxAcceleration = pathfinder->maxSpeed * accelerationPerSpeed;
    pathfinder->destination = destination;
    pathfinder->stoppingDistance = standOff;
    ResumeBot();
}

void Enemy::FollowPlayerIfNecessary() {
    if (!isPet) return;
    const Vec3 owner = Gameplay().player->node().Position();
    const bool isNear = TolmoExtensions::IsCloseTo(node().Position(), owner, petOwnerFollowDist);
    if (isNear) {
        StopBot();
    } else {
        WalkTo(owner);
        // Has to follow WalkTo, which switches the rotation on; the pathfinder would otherwise
        // turn the pet away from what it attacks.
        if (CanAttackWhileMoving()) pathfinder->updateRotation = false;
    }
    movement->MoveTowards(!isNear, HeadingOf(owner - node().Position()), true);
}
