#include "drive/bot/Footwork.h"

#include "engine/nav/NavGrid.h"
#include "game/combat/DangerZoneController.h"
#include "game/combat/PlayerParts.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/loot/GroundInteractableController.h"

namespace {

constexpr int directionCount = 16;
constexpr float stride = 2;
/// It also looks this many strides ahead, so as not to run into a dead end or a crowd.
constexpr float farStrides = 2.5f;
constexpr float farWeight = 0.35f;

constexpr float enemyBerth = 5.5f;
constexpr float bossBerth = 8;
constexpr float enemyWeight = 10;
constexpr float hazardMargin = 1.2f;
constexpr float hazardWeight = 40;
constexpr float fieldRadius = 2;

constexpr float wantedShareOfRange = 0.9f;
constexpr float approachWeight = 0.25f;
constexpr Vec2 home{0, 4};
constexpr float homesickness = 0.006f;
constexpr float deadEndCost = 1.5f;
constexpr float habit = 0.15f;

struct Threat {
    Vec2 center;
    float radius;
    float weight;
};

struct Situation {
    std::vector<Threat> threats;
    std::optional<Vec2> nearestEnemy;
    float range = 0;

    float CostAt(Vec2 place) const {
        float cost = homesickness * SquaredLength(place - home);
        for (const Threat& threat : threats) {
            const float closeness = Clamp01(1 - Distance(place, threat.center) / threat.radius);
            cost += threat.weight * closeness * closeness;
        }
        if (nearestEnemy) cost += approachWeight * std::max(0.0f, Distance(place, *nearestEnemy) - range);
        return cost;
    }
};

void NoteHazards(const Node& world, Situation& situation) {
    for (const Node* object : world.Children()) {
        if (!object->IsActive()) continue;
        const Vec2 center = ToGround(object->Position());
        const auto* field = object->Find<GroundInteractableController>();
        if (object->Find<DangerZoneController>()) {
            situation.threats.push_back({center, object->WorldScale().x / 2 + 2 * hazardMargin, hazardWeight});
        } else if (field && field->type != GroundInteractableType::Chest && !field->isOwnedByPlayerSide) {
            situation.threats.push_back({center, fieldRadius + hazardMargin, hazardWeight});
        }
    }
}

Situation LookAround(Vec2 position) {
    const GameplayManager& run = Gameplay();
    Situation situation{.range = run.player->actor->GetAttackRange() * wantedShareOfRange};
    for (const Ref<CharActor>& actor : run.enemies) {
        if (!actor || actor->enemy->IsNonEnemyHittable()) continue;
        const Vec2 place = ToGround(actor->node().Position());
        situation.threats.push_back({place, actor->isInGameBoss() ? bossBerth : enemyBerth, enemyWeight});
        if (!situation.nearestEnemy || Distance(position, place) < Distance(position, *situation.nearestEnemy)) {
            situation.nearestEnemy = place;
        }
    }
    NoteHazards(*run.world, situation);
    return situation;
}

}  // namespace

Vec2 ChooseDirection(Vec2 lastDirection) {
    const NavGrid& grid = *Gameplay().grid;
    if (!grid.HasNodes()) return {};
    const Vec2 position = ToGround(Gameplay().player->node().Position());
    const Situation situation = LookAround(position);

    Vec2 best;
    float bestCost = situation.CostAt(position) * (1 + farWeight) - habit;
    for (int i = 0; i < directionCount; ++i) {
        const Vec2 direction = ToGround(HeadingDirection(360.0f * i / directionCount));
        const Vec2 near = position + direction * stride, far = position + direction * stride * farStrides;
        if (!grid.Map().IsWayClear(position, near)) continue;
        const bool isDeadEnd = !grid.Map().IsWayClear(near, far);
        const float onward = isDeadEnd ? situation.CostAt(near) + deadEndCost : situation.CostAt(far);
        const float cost = situation.CostAt(near) + farWeight * onward - habit * Dot(direction, lastDirection);
        if (cost >= bestCost) continue;
        best = direction;
        bestCost = cost;
    }
    return best;
}
