/*
 * Steers the bot in a fight by giving places a cost and walking toward the cheapest. `LookAround`
 * gathers enemies, aim lines, hazards and live gates into a `Situation`, which is built anew for
 * each question and so never goes stale. `ChooseDirection` tries a ring of headings, adds the cost
 * after one stride to that of the best way on, and compares the sum with standing still. The
 * weights share one scale, so changing one shifts the balance among all of them.
 */
#include "drive/bot/Footwork.h"

#include "engine/nav/NavGrid.h"
#include "game/base/ExpandController.h"
#include "game/base/GateController.h"
#include "game/combat/DangerZoneController.h"
#include "game/combat/PlayerParts.h"
#include "game/combat/projectiles/EnemyProjectile.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/loot/GroundInteractableController.h"

namespace {

// Neighbouring headings lie 22.5 degrees apart.
constexpr int directionCount = 16;
constexpr float stride = 2;
/// It also looks this many legs further, each of which may bend, so as not to run into a dead end or a crowd.
constexpr int lookAheadLegs = 2;
constexpr float legLength = 3;
constexpr float bends[] = {0, -55, 55};
/// How near to a gate's middle a way through it must pass.
constexpr float gateHalfWidth = 1;

constexpr float enemyBerth = 4.5f;
constexpr float bossBerth = 8;
constexpr float closeDistance = 2.5f;
constexpr float enemyWeight = 10;
constexpr float bossWeight = 30;
constexpr float hazardMargin = 1.2f;
constexpr float hazardWeight = 120;
constexpr float fieldRadius = 2;
/// A boss's shot is dodged along the stretch it flies in about half a second.
constexpr float shotBerth = 1.2f;
constexpr float shotReach = 5;
constexpr float aimLineBerth = 1.8f;
constexpr float aimLineWeight = 25;
/// Of the berth, for one who has a wall to break first.
constexpr float walledOffShare = 0.6f;

// Below 1, so that he closes in a little further than the weapon strictly needs.
constexpr float wantedShareOfRange = 0.9f;
constexpr float approachWeight = 0.25f;
constexpr Vec2 home{0, 1};
constexpr float homesickness = 0.012f;
constexpr float deadEndCost = 5;
constexpr float habit = 0.15f;

/// About a point, or along the line from there to `center + reach`.
struct Threat {
    Vec2 center;
    float radius;
    float weight;
    Vec2 reach{};

    float DistanceFrom(Vec2 place) const {
        // The share is clamped to the stretch, so its ends are round. With a reach of (5, 0) from
        // the origin, (2, 1) is 1 away and (7, 0) is 2 away. A zero reach is handled apart, as it
        // would divide by zero.
        const float share = reach == Vec2(0) ? 0 : Clamp01(Dot(place - center, reach) / SquaredLength(reach));
        return Distance(place, center + reach * share);
    }
};

struct Situation {
    std::vector<Threat> threats;
    std::optional<Vec2> nearestEnemy;
    float range = 0;
    /// Closed as far as the path grid knows, but they open for him.
    std::vector<Ref<GateController>> gates;

    bool CanWalk(Vec2 from, Vec2 to) const {
        // Both ends must lie in the passage of the same gate, up to 1 to the side and 4 before or
        // behind it. That passage is a box, so the straight way between them stays inside too.
        return Gameplay().grid->Map().IsWayClear(from, to) || std::ranges::any_of(gates, [&](const auto& gate) {
                   const auto isInPassage = [&](Vec2 place) {
                       const Vec3 local = gate->node().InverseTransformPoint(FromGround(place));
                       return std::abs(local.x) < gateHalfWidth && std::abs(local.z) <= legLength + 1;
                   };
                   return isInPassage(from) && isInPassage(to);
               });
    }

    /// The mean cost along the best way on from there.
    float BestOnwardCost(Vec2 from, float heading, int legs) const {
        // The price when no bend can be walked. It is also a ceiling: a way on that costs more
        // counts as no worse than a dead end.
        float best = CostAt(from) + deadEndCost;
        for (const float bend : bends) {
            const Vec2 to = from + ToGround(HeadingDirection(heading + bend)) * legLength;
            if (!CanWalk(from, to)) continue;
            // With two legs left, an end that costs 4 and a best next leg of 2 give 3. Bends add
            // up, so two of 55 degrees turn him by 110.
            best =
                std::min(best, legs > 1 ? (CostAt(to) + BestOnwardCost(to, heading + bend, legs - 1)) / 2 : CostAt(to));
        }
        return best;
    }

    float CostAt(Vec2 place) const {
        float cost = homesickness * SquaredLength(place - home);
        for (const Threat& threat : threats) {
            // Falls from 1 at the threat to 0 at its radius and is then squared, so the cost
            // climbs steeply close by. An enemy of weight 10 and berth 4.5 costs 2.5 at a distance
            // of 2.25. Overlapping threats add up.
            const float closeness = Clamp01(1 - threat.DistanceFrom(place) / threat.radius);
            cost += threat.weight * closeness * closeness;
        }
        // Free within range; each unit beyond it costs 0.25, which draws him toward the nearest
        // enemy.
        if (nearestEnemy) cost += approachWeight * std::max(0.0f, Distance(place, *nearestEnemy) - range);
        return cost;
    }
};

void NoteHazards(const Node& world, Situation& situation) {
    for (const Node* object : world.Children()) {
        if (!object->IsActive()) continue;
        const Vec2 center = ToGround(object->Position());
        const auto* field = object->Find<GroundInteractableController>();
        if (object->Find<EnemyProjectile>()) {
            // The stretch runs ahead of the shot, so the ground it has already crossed soon costs
            // nothing.
            const Vec2 flight = ToGround(object->Forward()) * shotReach;
            situation.threats.push_back({center, shotBerth, hazardWeight, flight});
        } else if (object->Find<DangerZoneController>()) {
            // A zone scaled to 4 gets a radius of 2 + 2.4 = 4.4, so the cost begins well outside
            // its edge.
            situation.threats.push_back({center, object->WorldScale().x / 2 + 2 * hazardMargin, hazardWeight});
        } else if (field && field->type != GroundInteractableType::Chest && !field->isOwnedByPlayerSide) {
            situation.threats.push_back({center, fieldRadius + hazardMargin, hazardWeight});
        }
    }
}

/// A bandit's aim stands still shortly before he fires.
void NoteAim(const Enemy& enemy, Situation& situation) {
    // Null for an enemy whose weapon is not ranged, who has no aim line to avoid.
    const auto* gun = dynamic_cast<const RangedWeapon*>(enemy.Weapon());
    if (!gun || !gun->targetAttackPos || (enemy.state != EnemyState::PreShoot && enemy.state != EnemyState::Shoot))
        return;
    const Vec2 muzzle = ToGround(enemy.node().Position());
    // Three times the distance to the target, so that backing away along the line does not look
    // like an escape.
    situation.threats.push_back(
        {muzzle, aimLineBerth, aimLineWeight, (ToGround(*gun->targetAttackPos) - muzzle) * 3.0f});
}

float BerthOf(const CharActor& actor) {
    if (actor.isInGameBoss()) return bossBerth;
    // An enemy behind a wall keeps him 2.7 away instead of 4.5.
    return actor.enemy->canReachPlayerDirectly ? enemyBerth : enemyBerth * walledOffShare;
}

Situation LookAround(Vec2 position) {
    const GameplayManager& run = Gameplay();
    Situation situation{.range = run.player->actor->GetAttackRange() * wantedShareOfRange};
    for (const Ref<CharActor>& actor : run.enemies) {
        // What is skipped here neither repels him nor counts as the nearest enemy.
        if (!actor || actor->enemy->IsNonEnemyHittable()) continue;
        const Vec2 place = ToGround(actor->node().Position());
        situation.threats.push_back({place, BerthOf(*actor), actor->isInGameBoss() ? bossWeight : enemyWeight});
        NoteAim(*actor->enemy, situation);
        if (!situation.nearestEnemy || Distance(position, place) < Distance(position, *situation.nearestEnemy)) {
            situation.nearestEnemy = place;
        }
    }
    NoteHazards(*run.world, situation);
    for (const Ref<ExpandController>& zone : run.expandZones) {
        for (const auto& gate : zone->node().FindAllInChildren<GateController>()) {
            if (gate->IsLive()) situation.gates.push_back(gate);
        }
    }
    return situation;
}

}  // namespace

std::optional<Vec2> EnemyOutOfRange() {
    const Vec2 position = ToGround(Gameplay().player->node().Position());
    const Situation situation = LookAround(position);
    // If the nearest one is beyond the range, so are the others.
    const bool isFar = situation.nearestEnemy && Distance(position, *situation.nearestEnemy) > situation.range;
    return isFar ? situation.nearestEnemy : std::nullopt;
}

Vec2 ChooseDirection(Vec2 lastDirection) {
    const NavGrid& grid = *Gameplay().grid;
    if (!grid.HasNodes()) return {};
    const Vec2 position = ToGround(Gameplay().player->node().Position());
    const Situation situation = LookAround(position);

    Vec2 best;
    // Standing still counts for the stride and for the way on.
    float bestCost = 2 * situation.CostAt(position) - habit;
    for (int i = 0; i < directionCount; ++i) {
        const float heading = 360.0f * i / directionCount;
        const Vec2 direction = ToGround(HeadingDirection(heading));
        const Vec2 near = position + direction * stride;
        if (!situation.CanWalk(position, near)) continue;
        const float onward = situation.BestOnwardCost(near, heading, lookAheadLegs);
        // Going on as before earns 0.15, a right angle nothing, and turning back costs 0.15.
        // Standing still gets the full 0.15 as well, so a small gain does not set him moving.
        const float cost = situation.CostAt(near) + onward - habit * Dot(direction, lastDirection);
        // A tie keeps the earlier choice, and standing still comes first.
        if (cost >= bestCost) continue;
        best = direction;
        bestCost = cost;
    }
    return best;
}

bool IsEnemyClose() {
    const Vec2 position = ToGround(Gameplay().player->node().Position());
    const std::optional<Vec2> nearest = LookAround(position).nearestEnemy;
    // Measured in a straight line, so an enemy behind a wall counts as well.
    return nearest && Distance(position, *nearest) < closeDistance;
}
