/*
 * Finds enemies and positions for area attacks without changing anything. EnemiesAround asks the
 * physics for colliders, while the search for separate positions goes through the list of living
 * enemies and puts the most important target first. Distances there are measured from the player.
 */
#include "engine/physics/Physics.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAttacker.h"
#include "game/combat/Player.h"
#include "game/core/TolmoExtensions.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/world/WorldController.h"

using TolmoExtensions::IsCloseTo;

namespace {

bool Passes(const Enemy& enemy, EnemyFilter filter) {
    return !enemy.actor->isDead() && !(filter.excludePlayerEnemies && enemy.actor->IsBelongToPlayer()) &&
           !(filter.excludeImmuneEnemies && enemy.IsImmuneToSpecialAttacks()) &&
           !(filter.excludeNonEnemyHittables && enemy.IsNonEnemyHittable());
}

// Nothing when the player has no target or it is too far away, so the caller falls back on its own
// choice.
std::optional<Vec3> PlayersTargetWithin(float maxDistance) {
    const Player& player = *Gameplay().player;
    const Ref<Enemy> target = player.attacker->currentTarget;
    if (!target || !IsCloseTo(target->node().Position(), player.node().Position(), maxDistance)) return std::nullopt;
    return target->node().Position();
}

}  // namespace

NearbyEnemies WorldController::EnemiesAround(Vec3 centerPos, float radius, int maxEnemyCount, EnemyFilter filter) {
    NearbyEnemies found;
    for (const Collider* collider : Physics::OverlapSphere(centerPos, radius, Layer::Enemy | Layer::BossPart)) {
        const Node& touched = collider->node();
        // An enemy's own collider is on the node that holds the Enemy, whereas a boss part has it
        // somewhere above.
        Enemy* enemy = touched.GetLayer() == Layer::Enemy ? touched.Find<Enemy>() : touched.FindInParents<Enemy>();
        // Filtered before counting, so the dead and the excluded take up none of the limit.
        if (!enemy || !Passes(*enemy, filter)) continue;
        found.Add(enemy);
        if (found.size() >= maxEnemyCount) break;
    }
    return found;
}

std::vector<Vec3> WorldController::NonOverlappingEnemyPositionsAroundPlayer(float maxDistance,
                                                                            float minDistanceBetweenPositions,
                                                                            int maxPositionCount) {
    const Vec3 center = Gameplay().player->node().Position();
    std::vector<Vec3> points;
    std::optional<Vec3> bossPoint, immunePoint;
    for (const Ref<CharActor>& actor : Gameplay().enemies) {
        if (!actor || !actor->enemy || actor->isDead() || actor->enemy->IsNonEnemyHittable()) continue;
        const Vec3 position = actor->node().Position();
        if (!IsCloseTo(position, center, maxDistance)) continue;

        const bool isImmune = actor->enemy->IsImmuneToSpecialAttacks();
        if (actor->enemy->isInGameBoss) {
            bossPoint = position;
        } else if (isImmune) {
            immunePoint = position;
        }
        // Immune enemies can only claim the first place. The loop goes on when the list is full,
        // because a boss may still come later.
        if (isImmune || std::ssize(points) >= maxPositionCount) continue;
        const auto overlaps = [&](Vec3 point) { return IsCloseTo(point, position, minDistanceBetweenPositions); };
        if (std::ranges::none_of(points, overlaps)) points.push_back(position);
    }
    // Falls back on the player's own position, which also makes the first place safe to overwrite.
    if (points.empty()) points.push_back(center);
    // In order of rank: the boss, an immune enemy, the player's target, then the first point
    // found. It replaces that point, so the count does not grow.
    points[0] = bossPoint.value_or(immunePoint.value_or(PlayersTargetWithin(maxDistance).value_or(points[0])));
    return points;
}

std::vector<Vec3> WorldController::GetCircularPositionsAroundPlayer(int positionCount, float radius) {
    const Vec3 center = Gameplay().player->node().Position();
    std::vector<Vec3> points;
    for (int i = 0; i < positionCount; ++i) {
        // Four positions stand at 0, 90, 180 and 270 degrees; with a radius of 3 the first is 3
        // along x. For a count of 0 the loop never reaches the division.
        const float angle = glm::radians(360 / static_cast<float>(positionCount) * static_cast<float>(i));
        points.push_back(center + Vec3(std::cos(angle), 0, std::sin(angle)) * radius);
    }
    return points;
}
